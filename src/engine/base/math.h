// Vectors, rotations and colours. Space is left-handed: x points right, y up and z away from the
// viewer, and a creature faces along its own +z. Angles are in degrees.
#pragma once

#include <cstdint>

#include <glm/common.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>

namespace wrigglet {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green and blue as a screen shows them, and opacity; each from 0 to 1.
using Color = glm::vec4;

inline constexpr float kPi = 3.14159265358979F;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Color kWhite{1, 1, 1, 1};

/// `Rgb(0xff8800)` is orange.
constexpr Color Rgb(std::uint32_t hex, float opacity = 1) {
  constexpr float kFull = 255;
  return {static_cast<float>(hex >> 16 & 0xff) / kFull, static_cast<float>(hex >> 8 & 0xff) / kFull,
          static_cast<float>(hex & 0xff) / kFull, opacity};
}

/// Rolls about z, then pitches about x (positive dips the nose), then yaws about y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);

/// The pitch and yaw that point +z along `direction`.
Vec3 EulerFacing(Vec3 direction);

/// The shorter turn from one heading to another, from -180 to 180.
float DeltaAngle(float from, float to);

/// A placement in space. Nested non-uniform scales are kept per axis and never shear.
struct Transform {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};

  Vec3 Apply(Vec3 point) const { return position + rotation * (scale * point); }
  /// Undoes `Apply`; an axis that is scaled to nothing yields 0.
  Vec3 Unapply(Vec3 point) const;

  bool operator==(const Transform&) const = default;
  friend Transform operator*(const Transform& parent, const Transform& child) {
    return {parent.Apply(child.position), parent.rotation * child.rotation,
            parent.scale * child.scale};
  }
};

}  // namespace wrigglet
