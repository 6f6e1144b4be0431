#include "engine/draw/picture.h"

namespace wrigglet {

void Picture::Prepare() const {
  if (const auto* pixels = std::get_if<Deferred<Pixels>>(source_.get())) pixels->Prepare();
  if (const auto* portrait = std::get_if<Portrait>(source_.get())) {
    for (const Portrait::Part& part : portrait->parts) part.mesh.Prepare();
  }
}

bool Picture::MakeSoon() const {
  if (const auto* pixels = std::get_if<Deferred<Pixels>>(source_.get())) {
    return pixels->TryGet() != nullptr;
  }
  bool made = true;
  for (const Portrait::Part& part : std::get<Portrait>(*source_).parts) {
    made = part.mesh.TryGet() != nullptr && made;
  }
  return made;
}

}  // namespace wrigglet
