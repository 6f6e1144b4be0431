/*
 * Works out every particle from the clock alone: the start time, which Play sets and Stop clears,
 * is the only state kept between frames. AddTo finds each particle's age within its round, seeds
 * Luck from the start, the round and the index, and has Particle turn both into a sprite, which it
 * then moves to the node. Skipped or repeated frames therefore change no path.
 */
#include "engine/draw/particle_system.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/draw/draw_list.h"
#include "engine/world/world.h"

namespace wrigglet {
namespace {

/// The shares of its life over which a particle swells into view and fades out.
constexpr float kSwellShare = 0.12F;
constexpr float kFadeShare = 0.4F;

/// The same numbers every frame for one particle, without touching the game's random generator.
class Luck {
 public:
  explicit Luck(std::uint64_t seed) : state_(seed * 0x9e3779b97f4a7c15U) {}

  /// From -1 to 1.
  float Next() {
    state_ = (state_ ^ state_ >> 29) * 0xbf58476d1ce4e5b9U + 0x94d049bb133111ebU;
    // The top 24 bits, divided by 2^23, give 0 to just under 2, and so -1 to just under 1.
    return static_cast<float>(state_ >> 40) / (1 << 23) - 1;
  }

  Vec3 InBall() {
    // Braces fix the order of the three draws, which parentheses would not.
    const Vec3 point{Next(), Next(), Next()};
    // Points outside the unit ball are pulled onto its surface; those inside stay, so nothing is
    // divided by zero.
    return point / std::max(glm::length(point), 1.0F);
  }

 private:
  std::uint64_t state_;
};

/// A particle at `age`, relative to its system.
Sprite Particle(const ParticleEffect& effect, Luck luck, float age, Quat facing) {
  const float life = age / effect.lifetime;
  const Vec3 start = effect.spawnArea * luck.InBall();
  const Vec3 velocity = effect.velocity + effect.scatter * luck.InBall();
  const float size = glm::mix(effect.startSize, effect.endSize, life) * (1 + luck.Next() / 4) *
                     std::min(life / kSwellShare, 1.0F);
  const Quat turn = facing * FromEuler({0, 0, effect.spin * luck.Next() * age});
  // Opacity holds at 1 until 0.6 of the life, then falls: at 0.8 it is 0.2 / 0.4 = 0.5.
  return {.shape = effect.shape,
          .color = {1, 1, 1, std::min((1 - life) / kFadeShare, 1.0F)},
          .centre = start + velocity * age - kUp * (effect.gravity * age * age / 2),
          .right = turn * kRight * (size / 2),
          .up = turn * kUp * (size / 2)};
}

}  // namespace

void ParticleSystem::Play() { startedAt_ = GameTime(); }

bool ParticleSystem::IsPlaying() const {
  return startedAt_ &&
         (effect.loop || GameTime() - *startedAt_ < effect.duration + effect.lifetime);
}

void ParticleSystem::AddTo(DrawList& list) const {
  if (!IsPlaying()) return;
  const Vec3 origin = GetNode().Position();
  // No shorter than a life, so a looping particle ends before its next round begins.
  const double period = std::max(effect.duration, effect.lifetime);
  for (int index = 0; index < effect.count; ++index) {
    const double sinceFirst =
        GameTime() - *startedAt_ - double{effect.duration} * index / effect.count;
    const double round = effect.loop ? std::floor(sinceFirst / period) : 0;
    const auto age = static_cast<float>(sinceFirst - round * period);
    // A particle yet to set off needs its own test: in a loop, -0.2 with a period of 1 gives round
    // -1 and an age of 0.8, which looks alive.
    if (sinceFirst < 0 || age >= effect.lifetime) continue;
    const auto seed = static_cast<std::uint64_t>((*startedAt_ + round) * 1000) * 1000 + index;
    Sprite particle = Particle(effect, Luck(seed), age, list.GetView().rotation);
    particle.centre += origin;
    particle.color *= startColor;
    list.PassOf(GetNode().Layer()).particles.push_back(particle);
  }
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  if (effect.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  Stop();
}

}  // namespace wrigglet
