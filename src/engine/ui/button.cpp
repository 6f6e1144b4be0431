/*
 * Turns presses into a squash and taps into events. Press and Release record the state from which
 * Squash computes the look, and Affect puts it into the appearance.
 */
#include "engine/ui/button.h"

#include <cmath>

#include "engine/world/world.h"

namespace wrigglet {
namespace {

constexpr Vec3 kSquash{-0.04F, -0.1F, 0};  // The change of scale while held.
constexpr float kReboundSeconds = 0.3F;

}  // namespace

void Button::Affect(Appearance& appearance) const {
  if (!interactable || spent) appearance.tint *= disabledTint;
  if (squashes) appearance.drawn.scale *= 1.F + kSquash * Squash();
}

// 1 is fully squashed. After release a cosine dies away over kReboundSeconds: 0 at a quarter of
// it, -0.5 at half, which swells the button, and 0 at the end.
float Button::Squash() const {
  if (held_) return 1;
  const auto share =
      static_cast<float>(World::Current().UnscaledTime() - releasedAt_) / kReboundSeconds;
  return share < 1 ? (1 - share) * std::cos(2 * kPi * share) : 0;
}

void Button::Press(Vec2 screen) {
  held_ = true;
  PointerArea::Press(screen);
}

void Button::Release(Vec2 screen) {
  held_ = false;
  releasedAt_ = World::Current().UnscaledTime();
  PointerArea::Release(screen);
}

void Button::Tap(Vec2 screen) {
  PointerArea::Tap(screen);
  onClick.Raise();
}

void Toggle::SetOn(bool on) {
  if (std::exchange(on_, on) != on) onValueChanged.Raise(on);
}

void Toggle::Tap(Vec2 screen) {
  // Switched before the click is raised, so a listener of onClick sees the new state.
  SetOn(!on_);
  Button::Tap(screen);
}

}  // namespace wrigglet
