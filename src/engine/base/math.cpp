/*
 * Converts between Euler angles, directions and quaternions, and maps points back into a
 * `Transform`; `ToEuler` is built from the other two conversions.
 */
#include "engine/base/math.h"

#include <cmath>

namespace wrigglet {

Quat FromEuler(Vec3 degrees) {
  const Vec3 angle = glm::radians(degrees);
  Quat rotation = glm::angleAxis(angle.y, kUp);
  if (angle.x != 0) rotation *= glm::angleAxis(angle.x, kRight);
  if (angle.z != 0) rotation *= glm::angleAxis(angle.z, kForward);
  return rotation;
}

Vec3 ToEuler(Quat rotation) {
  // Undoing yaw and pitch leaves only the roll, read from where x then points.
  const Vec3 facing = EulerFacing(rotation * kForward);
  const Vec3 right = glm::conjugate(FromEuler(facing)) * (rotation * kRight);
  return {facing.x, facing.y, glm::degrees(std::atan2(right.y, right.x))};
}

Vec3 EulerFacing(Vec3 direction) {
  const float level = std::hypot(direction.x, direction.z);
  return glm::degrees(
      Vec3{std::atan2(-direction.y, level), std::atan2(direction.x, direction.z), 0});
}

float DeltaAngle(float from, float to) {
  const float turn = to - from;
  // From 350 to 10, `turn` is -340, which rounds to -1 whole turn and gives 20.
  return turn - 360 * std::round(turn / 360);
}

Vec3 Transform::Unapply(Vec3 point) const {
  // The conjugate undoes the rotation only for a unit quaternion.
  Vec3 local = glm::conjugate(rotation) * (point - position);
  for (int axis = 0; axis < 3; ++axis) {
    local[axis] = scale[axis] != 0 ? local[axis] / scale[axis] : 0;
  }
  return local;
}

}  // namespace wrigglet
