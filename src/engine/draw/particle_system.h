// Dust, sparkles and rising arrows in the world.
#pragma once

#include <optional>

#include "engine/draw/drawable.h"
#include "engine/draw/sprite_shape.h"

namespace wrigglet {

/// Lengths are in world units whatever the node's scale or rotation, and times in seconds.
struct ParticleEffect {
  SpriteShape shape = SpriteShape::Puff;
  int count = 12;
  /// The particles set off evenly over this long; 0 is a burst.
  float duration = 0;
  float lifetime = 0.7F;
  bool loop = false;
  /// Whether it starts by itself whenever its node is shown.
  bool playOnEnable = false;

  /// Half the size of the oval in which they start.
  Vec3 spawnArea{0};
  Vec3 velocity{0, 0.2F, 0};
  /// The greatest speed added to `velocity` along each axis, either way.
  Vec3 scatter{0.2F};
  float gravity = 0;
  float startSize = 0.08F;
  float endSize = 0.08F;
  /// The fastest turn, in degrees a second.
  float spin = 0;
};

/// The particles move with the node, face the camera and fade out as they end. Where each one is
/// follows from the time alone, so they cost nothing while the game is not drawn.
class ParticleSystem : public Drawable {
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(const ParticleEffect& shown, Color color = kWhite)
      : effect(shown), startColor(color) {}

  ParticleEffect effect;
  Color startColor = kWhite;

  /// Starts from the beginning.
  void Play();
  void Stop() { startedAt_.reset(); }
  bool IsPlaying() const;

  void AddTo(DrawList& list) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::optional<double> startedAt_;
};

}  // namespace wrigglet
