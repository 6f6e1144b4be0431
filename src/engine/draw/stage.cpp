/*
 * Holds plain pointers to what is active, so each must leave before it is destroyed.
 */
#include "engine/draw/stage.h"

#include <algorithm>

#include "engine/world/world.h"

namespace wrigglet {

Stage& Stage::Current() { return World::Current().Service<Stage>(); }

std::vector<Ref<Camera>> Stage::Cameras() const {
  std::vector<Ref<Camera>> cameras(cameras_.begin(), cameras_.end());
  // Stable, so cameras of equal `order` draw as they entered.
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->order; });
  return cameras;
}

void Stage::Enter(Camera& camera) { cameras_.push_back(&camera); }
void Stage::Leave(Camera& camera) { std::erase(cameras_, &camera); }

void Stage::Enter(Drawable& drawable) {
  drawable.placeOnStage_ = drawables_.size();
  drawables_.push_back(&drawable);
}

// Moves the last drawable into the gap, which avoids a search but changes the order of
// `drawables_`.
void Stage::Leave(Drawable& drawable) {
  Drawable* last = drawables_.back();
  last->placeOnStage_ = drawable.placeOnStage_;
  drawables_[drawable.placeOnStage_] = last;
  drawables_.pop_back();
}

}  // namespace wrigglet
