/*
 * Draws particles without storing them. `OnEnable` notes the time, and `Paint` derives from it a
 * seed and an age for each particle. `ParticleAt` then rolls the same dice every frame, so that
 * only the age moves the particle along its path.
 */
#include "engine/ui/ui_particles.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/brush.h"
#include "engine/world/world.h"

namespace wrigglet {
namespace {

constexpr float kShrinkingShare = 0.3F;  // Of the lifetime.
constexpr float kFastestSpin = 300;      // Degrees a second.
constexpr float kFastestFlutter = 12;    // Radians a second.
constexpr BoxShape kScrap{.radius = 4};

Stroke ParticleAt(const UiParticles& kind, Random dice, float age) {
  const Vec2 start = kind.area * Vec2{dice.Float(-0.5F, 0.5F), dice.Float(-0.5F, 0.5F)};
  const float heading = glm::radians(kind.direction + kind.spread * dice.Float(-0.5F, 0.5F));
  const Vec2 velocity =
      Vec2(std::sin(heading), std::cos(heading)) * kind.speed * dice.Float(0.5F, 1);
  // The speed at which drag balances gravity: 600 / 3 is 200 units a second downwards, before the
  // dice vary it. The exponential below fades the starting velocity into it.
  const Vec2 drift{0, -kind.gravity / kind.drag * dice.Float(0.75F, 1.25F)};
  const Vec2 position =
      start + drift * age + (velocity - drift) * (1 - std::exp(-kind.drag * age)) / kind.drag;

  const float angle = dice.Float(0, 360) + dice.Float(-kFastestSpin, kFastestSpin) * age;
  // Full size until the last 0.3 of the lifetime: at 0.85 of it, 0.15 / 0.3 leaves half.
  Vec3 scale{dice.Float(0.6F, 1) * std::min(1.F, (1 - age / kind.lifetime) / kShrinkingShare)};
  if (kind.flutter) scale.y *= std::cos(dice.Float(0.5F, 1) * kFastestFlutter * age);
  return {{{position, 0}, FromEuler({0, 0, angle}), scale}, kind.size, dice.Pick(kind.colors)};
}

}  // namespace

void UiParticles::OnEnable() { shownAt_ = World::Current().UnscaledTime(); }

void UiParticles::Paint(Brush& brush, const Appearance& appearance) const {
  const double lives = (World::Current().UnscaledTime() - shownAt_) / lifetime;
  // Bursts in quick succession must not tread in each other's steps.
  const auto seed = static_cast<std::uint64_t>(shownAt_ * 1000) * count;
  for (int i = 0; i < count; ++i) {
    // A stream staggers its births over one lifetime: of 16 particles, number 8 starts half a
    // lifetime late.
    const double own = lives - (loop ? static_cast<double>(i) / count : 0);
    if (own < 0 || (!loop && own >= 1)) continue;
    // The whole part picks new dice for each life, and the fraction is the age within it.
    const auto rebirths = static_cast<std::uint64_t>(own);
    const float age = static_cast<float>(own - std::floor(own)) * lifetime;

    Stroke stroke = ParticleAt(*this, Random(seed + rebirths * count + i), age);
    stroke.place = appearance.drawn * stroke.place;
    stroke.tint = appearance.tint;
    if (picture) {
      brush.PaintPicture(stroke, picture, {});
    } else {
      brush.PaintBox(stroke, kScrap, {});
    }
  }
}

}  // namespace wrigglet
