/*
 * Has pixels or meshes made on request. Copies of a Drawing share one state, whose mutex guards
 * the deferred pixels that Take hands out and replaces.
 */
#include "engine/draw/picture.h"

namespace wrigglet {

Drawing::Drawing(std::function<Pixels()> draw) : state_(std::make_shared<State>()) {
  // Copied before the move below, which can leave the function empty.
  state_->next = Deferred<Pixels>(draw);
  state_->draw = std::move(draw);
}

void Drawing::Prepare() const {
  const std::scoped_lock lock(state_->mutex);
  state_->next.Prepare();
}

bool Drawing::MakeSoon() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->next.TryGet() != nullptr;
}

Pixels Drawing::Take() const {
  const std::scoped_lock lock(state_->mutex);
  Pixels pixels = state_->next.Get();
  // A fresh request drops the pixels held and can draw them again.
  state_->next = Deferred<Pixels>(state_->draw);
  return pixels;
}

std::size_t Drawing::BytesHeld() const {
  const std::scoped_lock lock(state_->mutex);
  const Pixels* pixels = state_->next.IsMade() ? &state_->next.Get() : nullptr;
  return pixels ? pixels->rgba.size() : 0;
}

void Picture::Prepare() const {
  if (const auto* drawing = std::get_if<Drawing>(source_.get())) drawing->Prepare();
  if (const auto* portrait = std::get_if<Portrait>(source_.get())) {
    for (const Portrait::Part& part : portrait->parts) part.mesh.Prepare();
  }
}

bool Picture::MakeSoon() const {
  if (const auto* drawing = std::get_if<Drawing>(source_.get())) return drawing->MakeSoon();
  bool made = true;
  for (const Portrait::Part& part : std::get<Portrait>(*source_).parts) {
    // TryGet comes before `made`, so that every part is asked for even after one was not ready.
    made = part.mesh.TryGet() != nullptr && made;
  }
  return made;
}

}  // namespace wrigglet
