// A ball-like body that falls, bounces on level ground and rolls to a stop.
#pragma once

#include "engine/base/math.h"
#include "engine/world/component.h"

namespace wrigglet {

class Rigidbody : public Component {
 public:
  static constexpr Vec3 kGravity{0, -9.81F, 0};
  /// The seconds for which `AddForce` pushes.
  static constexpr float kFixedStep = 0.02F;

  /// A kinematic body stays wherever its node is put.
  bool isKinematic = false;
  bool useGravity = true;
  float mass = 1;
  /// A kinematic body keeps it for when it is set free.
  Vec3 velocity{0};
  /// It rests with its node `radius` above `groundY`, both in world units.
  float radius = 0.05F;
  float groundY = 0;
  /// The share of its speed that a bounce gives back.
  float bounciness = 0.45F;

  void AddForce(Vec3 force) { AddImpulse(force * kFixedStep); }
  void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }

 protected:
  void Update() override;

 private:
  void Roll(float seconds);
};

}  // namespace wrigglet
