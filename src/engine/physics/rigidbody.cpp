/*
 * Moves a ball by its velocity and gravity, and treats the ground as a height, not as a collider:
 * on contact the ball is set on it, bounces or settles, slows down and turns to match its travel.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include <glm/ext/quaternion_geometric.hpp>
#include <glm/ext/quaternion_trigonometric.hpp>

#include "engine/world/world.h"

namespace wrigglet {
namespace {

constexpr float kRollingDrag = 3;       // A second.
constexpr float kSlowestBounce = 0.2F;  // Units a second; anything slower settles.
constexpr float kSlowestRoll = 0.005F;

}  // namespace

void Rigidbody::Update() {
  if (isKinematic) return;
  const float seconds = DeltaTime();
  const Vec3 before = velocity;
  if (useGravity) velocity += kGravity * seconds;
  // The mean of the old and new velocity is exact for steady gravity: from rest, 0.1 seconds give
  // -0.981 and a fall of 0.049.
  Vec3 position = GetNode().Position() + (before + velocity) / 2.F * seconds;

  if (position.y <= groundY + radius && velocity.y <= 0) {
    position.y = groundY + radius;
    // The speed before this frame's gravity is used, so a ball at rest gets no rebound. Falling at
    // 2 it leaves at 0.9; at 0.3 it would leave at 0.135, and settles.
    const float rebound = -before.y * bounciness;
    velocity *= std::exp(-kRollingDrag * seconds);
    velocity.y = rebound > kSlowestBounce ? rebound : 0;
    Roll(seconds);
  }
  GetNode().SetPosition(position);
}

void Rigidbody::Roll(float seconds) {
  const Vec3 axle = glm::cross(kUp, velocity);
  const float speed = glm::length(axle);
  if (speed < kSlowestRoll || radius <= 0) return;
  // Distance over radius is the angle in radians. The check above also keeps both divisors from
  // being 0.
  const Quat turn = glm::angleAxis(speed * seconds / radius, axle / speed);
  GetNode().SetLocalRotation(glm::normalize(turn * GetNode().LocalRotation()));
}

}  // namespace wrigglet
