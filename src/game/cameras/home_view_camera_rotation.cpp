/*
 * Eases a camera rig toward a resting point plus the offset of the current drag. Drags and
 * `SetTarget` change `initPos` and `currentPos`, while `LateUpdate` does the gliding and bounds
 * the goal. Both points lie in a plane turned to match the screen, and are converted back to world
 * axes for each frame. A timed call ends a visit by making home the resting point again.
 */
#include "game/cameras/home_view_camera_rotation.h"

#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/world/world.h"
#include "game/cameras/pan_zoom.h"

namespace wrigglet {
namespace {

/// The corners of the rig's area, as (x, z).
constexpr Vec2 kLowest{-10.94F, -13.38F};
constexpr Vec2 kHighest{5.47F, 5.89F};
/// The share of the way that the rig makes up in a second.
constexpr float kCatchUpRate = 2;
constexpr float kScreensPerSpeedValue = 5;
constexpr Seconds kVisitTime = 2.5s;
constexpr float kHomeFieldOfView = 60;

// World (3, 7, 5) becomes (5, -3), and `FromDragPlane` turns that into (3, 0, 5). The height is
// lost here; `Clamped` puts the rig's own back.
Vec2 ToDragPlane(Vec3 position) { return {position.z, -position.x}; }
Vec3 FromDragPlane(Vec2 point) { return {-point.y, 0, point.x}; }

}  // namespace

void HomeViewCameraRotation::SetTarget(Vec3 position) {
  initPos = ToDragPlane(Clamped(position));
  // Drops the return of an earlier visit, so the new one lasts its full time.
  CancelCalls();
  After(kVisitTime, [this] { SetCameraPreviousPos(); });
}

void HomeViewCameraRotation::SetCameraPreviousPos() { initPos = ToDragPlane(defaultPosOriginal); }

void HomeViewCameraRotation::SetCameraPreviousPosInstant() {
  SetCameraPreviousPos();
  // Moves the rig as well as its goal, or `LateUpdate` would glide there.
  parentTransform->SetLocalPosition(defaultPosOriginal);
  outerCam->fieldOfView = kHomeFieldOfView;
}

float HomeViewCameraRotation::ClampAngle(float angle, float from, float to) {
  while (angle < 0) angle += 360;
  while (angle > 360) angle -= 360;
  // With limits -30 and 40, an angle of 300 becomes 330, 60 becomes 40, and -10 is kept as 350.
  return angle > 180 ? std::max(angle, from + 360) : std::min(angle, to);
}

void HomeViewCameraRotation::OnEnable() {
  if (!panZoom) return;
  panZoom->onPanZoomStarNativeEvent.Subscribe(this, [this](const PanZoomData&) { BeginDrag(); });
  panZoom->onPanZoomNativeEvent.Subscribe(this, [this](const PanZoomData& drag) {
    Drag(drag.currentPosition1 - drag.initialPosition1);
  });
  panZoom->onPanZoomEndNativeEvent.Subscribe(this, [this](const PanZoomData&) { EndDrag(); });
}

void HomeViewCameraRotation::OnDisable() {
  if (!panZoom) return;
  panZoom->onPanZoomStarNativeEvent.Unsubscribe(this);
  panZoom->onPanZoomNativeEvent.Unsubscribe(this);
  panZoom->onPanZoomEndNativeEvent.Unsubscribe(this);
}

void HomeViewCameraRotation::Start() {
  defaultPosOriginal = Clamped(parentTransform->LocalPosition());
  SetCameraPreviousPos();
  currentPos = Vec2(0);
}

void HomeViewCameraRotation::LateUpdate() {
  const Vec3 finalPos = Clamped(FromDragPlane(initPos + currentPos));
  // The cap keeps a frame longer than half a second from overshooting the goal.
  const float share = std::min(kCatchUpRate * DeltaTime(), 1.0F);
  parentTransform->SetLocalPosition(glm::mix(parentTransform->LocalPosition(), finalPos, share));
}

void HomeViewCameraRotation::BeginDrag() {
  // Starts from where the rig is, since `initPos` may lie outside the area after a long drag, and
  // that excess would have to be dragged back first.
  initPos = ToDragPlane(Clamped(parentTransform->LocalPosition()));
  currentPos = Vec2(0);
}

void HomeViewCameraRotation::Drag(Vec2 pixels) {
  // Half a screen's height at speed 60 gives 6 units. The drag is measured from its start, so this
  // replaces the offset.
  currentPos = pixels / (kScreensPerSpeedValue * World::Current().screen.y) * SpeedValue;
}

void HomeViewCameraRotation::EndDrag() {
  // Folding the offset in before clearing it leaves the goal unchanged.
  initPos += currentPos;
  currentPos = Vec2(0);
  // Cancels a visit's pending return, so the rig rests where the player left it.
  CancelCalls();
}

Vec3 HomeViewCameraRotation::Clamped(Vec3 position) const {
  const Vec2 inside = glm::clamp(Vec2(position.x, position.z), kLowest, kHighest);
  return {inside.x, parentTransform->LocalPosition().y, inside.y};
}

}  // namespace wrigglet
