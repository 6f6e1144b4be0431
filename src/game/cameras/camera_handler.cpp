/*
 * Turns touches, or the mouse when there are none, into bounded pans of `camParent` and zooms of
 * the cameras. `Update` picks the input each frame, and both kinds end in `PanCamera` and
 * `ZoomCamera`, where `isPan` and `isZoom` can switch them off. The public tweens move the same
 * rig and lenses without looking at those flags or bounds.
 */
#include "game/cameras/camera_handler.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_area.h"

namespace wrigglet {
namespace {

/// World units for a drag across the whole viewport.
constexpr float kPanReach = 40;
/// The rig's offset from what it looks at.
constexpr Vec3 kDistance{-15, 0, -15};

/// Unlike `std::clamp`, it takes bounds that cross.
float Bounded(float value, float low, float high) { return std::min(std::max(value, low), high); }

// The member pointer picks which lens value is tweened, starting from its present value.
Tween TweenLens(Ref<Camera> camera, float Camera::*lens, float target, Seconds time) {
  return TweenValue(camera, (*camera).*lens, target, time,
                    [camera, lens](float value) { (*camera).*lens = value; });
}

}  // namespace

void CameraHandler::ZoomCamOnTap(float targetFOV, Seconds time) const {
  TweenLens(cam, &Camera::orthographicSize, targetFOV, time);
}

Tween CameraHandler::DoZoomIn(float targetFOV, Seconds time) const {
  return TweenLens(cam, &Camera::fieldOfView, targetFOV, time);
}

Tween CameraHandler::MoveCameraForCenter(Vec3 objPosi, std::function<void()> callBack,
                                         Seconds time) {
  const Vec3 own = GetNode().Position();
  LogInfo("Camera posi : ({}, {}, {})", own.x, own.y, own.z);
  // The target's height is dropped: for (20, 3, 30) the rig goes to (5, 0, 15).
  const Tween move = MoveTo(camParent, Vec3(objPosi.x, 0, objPosi.z) + kDistance, time);
  return callBack ? move.OnComplete(this, std::move(callBack)) : move;
}

void CameraHandler::Awake() {
  const auto area = GetNode().Get<PointerArea>();
  // Without a `PointerArea`, `isPointer` stays false.
  if (!area) return;
  area->onPress.Subscribe(this, [this](Vec2) { isPointer = true; });
  area->onRelease.Subscribe(this, [this](Vec2) { isPointer = false; });
}

void CameraHandler::Update() {
  const std::vector<Touch> touches = Input::Current().Touches();
  // Forgets the old spread, so the next pinch doesn't jump by the difference from it.
  if (touches.size() != 2) lastPinch_.reset();
  if (touches.empty()) {
    HandleMouse();
  } else {
    HandleTouch(touches);
  }
}

void CameraHandler::HandleTouch(std::span<const Touch> touches) {
  const Touch& first = touches.front();
  if (touches.size() == 2) {
    const float pinch = glm::distance(first.position, touches.back().position);
    // The first frame of a pinch compares the spread with itself, which gives 0 and no zoom.
    ZoomCamera(pinch - lastPinch_.value_or(pinch), zoomSpeedTouch);
    lastPinch_ = pinch;
  } else if (touches.size() == 1 && first.began) {
    lastPanPosition_ = first.position;
    panFingerId_ = first.id;
  } else if (touches.size() == 1 && first.moved && first.id == panFingerId_) {
    PanCamera(first.position);
  }
}

void CameraHandler::HandleMouse() {
  const Input& input = Input::Current();
  if (input.WentDown()) {
    // A press just sets the starting point; panning begins in a later frame.
    lastPanPosition_ = input.Position();
  } else if (input.IsHeld()) {
    PanCamera(input.Position());
  }
  ZoomCamera(input.Wheel(), ZoomSpeedMouse);
}

void CameraHandler::PanCamera(Vec2 newPanPosition) {
  if (!isPan) return;
  // Half a viewport toward higher x gives a pan of -20, which raises the rig's x by 20. The same
  // toward higher y lowers its z by 20.
  const Vec2 pan = cam->ScreenToViewportPoint(lastPanPosition_ - newPanPosition) * kPanReach;
  const Vec3 from = camParent->Position();
  camParent->SetPosition({Bounded(from.x - pan.x, panLeftX, panRightX), from.y,
                          Bounded(from.z + pan.y, panDownZ, panUpZ)});
  // The next step is measured from here; otherwise the whole drag would be added again each time.
  lastPanPosition_ = newPanPosition;
}

void CameraHandler::ZoomCamera(float offset, float speed) const {
  if (offset == 0 || !isZoom) return;
  // A positive offset narrows the lens: a pinch widened by 20 pixels at speed 0.1 takes 60 to 58.
  const auto zoomed = [&](float lens) { return Bounded(lens - offset * speed, zoomMin, zoomMax); };
  if (isMain) {
    cam->orthographicSize = zoomed(cam->orthographicSize);
  } else {
    cam->fieldOfView = zoomed(cam->fieldOfView);
    // Starts from the new value of `cam`, so in that example `cam2` gets 56.
    cam2->fieldOfView = zoomed(cam->fieldOfView);
  }
}

}  // namespace wrigglet
