/*
 * Works out each movement afresh from the time since its node was last enabled, so nothing has to
 * be stepped or put back. Each `Affect` multiplies into the appearance it is handed instead of
 * overwriting it, which lets several movements share a node.
 */
#include "scenes/kit/motions.h"

#include <cmath>

#include "engine/world/tween.h"
#include "engine/world/world.h"

namespace wrigglet {

void Flourish::OnEnable() { shownAt_ = World::Current().UnscaledTime(); }

float Flourish::Age() const {
  return static_cast<float>(World::Current().UnscaledTime() - shownAt_);
}

void PopIn::Affect(Appearance& appearance) const {
  constexpr float kSeconds = 0.3F;
  constexpr float kFirstScale = 0.6F;
  appearance.drawn.scale *= glm::mix(kFirstScale, 1.F, ApplyEase(Ease::OutBack, Age() / kSeconds));
}

void FadeIn::Affect(Appearance& appearance) const {
  constexpr float kSeconds = 0.2F;
  appearance.tint.a *= ApplyEase(Ease::OutQuad, Age() / kSeconds);
}

void FadeAway::Affect(Appearance& appearance) const {
  constexpr float kSeconds = 0.3F;
  appearance.tint.a *= 1 - ApplyEase(Ease::OutQuad, Age() / kSeconds);
}

void Pulse::Affect(Appearance& appearance) const {
  appearance.drawn.scale *= 1 + amount * std::sin(2 * kPi * Age() / period);
}

void Bob::Affect(Appearance& appearance) const {
  const float angle = 2 * kPi * (Age() / period + phase);
  // Sine and cosine are a quarter period apart: the tilt is greatest as the node passes the middle
  // and nil at either end.
  const Transform swing{{reach * std::sin(angle), 0}, FromEuler({0, 0, tilt * std::cos(angle)})};
  appearance.drawn = appearance.drawn * swing;
}

void Reminder::Affect(Appearance& appearance) const {
  constexpr float kPeriod = 20;
  constexpr float kStay = 5;
  constexpr float kFade = 0.3F;
  const float time = std::fmod(Age(), kPeriod);
  // Half opaque at 0.15 s, full from 0.3 to 4.7 s, half at 4.85 s. Past 5 s the minimum is
  // negative and clamps to 0 until the period ends.
  appearance.tint.a *= glm::clamp(std::min(time, kStay - time) / kFade, 0.F, 1.F);
}

void Spin::Affect(Appearance& appearance) const {
  appearance.drawn.rotation *= FromEuler({0, 0, degreesPerSecond * Age()});
}

}  // namespace wrigglet
