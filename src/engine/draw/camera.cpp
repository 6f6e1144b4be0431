/*
 * Converts points between the world, the screen and a camera's viewport, and builds the matrix
 * that pictures are drawn with. Points and matrix share `HalfExtent` and `PlacementOf`, so picking
 * and drawing agree on framing. The screen size is read from the current world on each call, so
 * results follow a resize. Enabling a camera enters it on the stage, where `Main` looks for it.
 */
#include "engine/draw/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/draw/stage.h"
#include "engine/world/world.h"

namespace wrigglet {
namespace {

constexpr float kFramedAspect = 9.0F / 16;
/// Keeps a point beside the camera from being projected to infinity.
constexpr float kLeastDistance = 1e-4F;

Vec2 ScreenSize() { return World::Current().screen; }

/// The size of a camera's node changes nothing.
Transform PlacementOf(const Camera& camera) {
  Transform placement = camera.GetNode().Global();
  placement.scale = Vec3(1);
  return placement;
}

}  // namespace

Ref<Camera> Camera::Main() {
  const std::vector<Ref<Camera>> cameras = Stage::Current().Cameras();
  return cameras.empty() ? nullptr : cameras.front();
}

Vec2 Camera::HalfExtent() const {
  const Vec2 screen = ScreenSize();
  const float framed = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView / 2));
  // A screen taller than 9:16 raises the half height to keep the framed width: 1080 by 2400 gives
  // 0.5625 * 2400 / 1080 = 1.25. A wider screen gives less than 1, which `max` lifts to 1, so only
  // the width grows.
  const float height = framed * std::max(1.0F, kFramedAspect * screen.y / screen.x);
  const Vec2 pixels = screen * viewport.size;
  return {height * pixels.x / pixels.y, height};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 local = PlacementOf(*this).Unapply(world);
  // The absolute value keeps a point behind the camera from being mirrored; its negative z is
  // still returned to tell it apart.
  const float spread = orthographic ? 1 : std::max(std::abs(local.z), kLeastDistance);
  const Vec2 inViewport = Vec2(local) / (HalfExtent() * spread) / 2.0F + 0.5F;
  return {(viewport.origin + inViewport * viewport.size) * ScreenSize(), local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec2 fromCentre = ScreenToViewportPoint(screen) * 2.0F - 1.0F;
  const float spread = orthographic ? 1 : screen.z;
  return PlacementOf(*this).Apply({fromCentre * HalfExtent() * spread, screen.z});
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
  return {origin, glm::normalize(ScreenToWorldPoint({screen, farClip}) - origin)};
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const {
  return (screen / ScreenSize() - viewport.origin) / viewport.size;
}

bool Camera::Covers(Vec2 screen) const {
  const Vec2 point = ScreenToViewportPoint(screen);
  return point == glm::clamp(point, 0.0F, 1.0F);
}

Mat4 Camera::ViewProjection(float widen) const {
  const Vec2 half = HalfExtent() * Vec2{widen, 1};
  // `glm::frustumLH_NO` wants the extents on the near plane, while `HalfExtent` gives them at
  // distance 1.
  const Vec2 atNear = half * nearClip;
  const Mat4 projection =
      orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                   : glm::frustumLH_NO(-atNear.x, atNear.x, -atNear.y, atNear.y, nearClip, farClip);
  const Transform placement = PlacementOf(*this);
  // The view is the inverse of the placement: move by the negated position first, then turn back.
  return projection *
         glm::translate(glm::mat4_cast(glm::inverse(placement.rotation)), -placement.position);
}

void Camera::OnEnable() { Stage::Current().Enter(*this); }
void Camera::OnDisable() { Stage::Current().Leave(*this); }

}  // namespace wrigglet
