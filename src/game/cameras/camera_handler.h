// Pans a camera rig with one finger or the mouse, and zooms with two fingers or the wheel.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/world/tween.h"

namespace wrigglet {

class Camera;
struct Touch;

class CameraHandler : public Component {
 public:
  /// Zoom for each notch of the wheel, and for each pixel of a pinch.
  static constexpr float ZoomSpeedMouse = 0.5F;
  float zoomSpeedTouch = 0.1F;

  Ref<Camera> cam;
  /// Zooms along with a perspective `cam`, one step ahead of it.
  Ref<Camera> cam2;
  Ref<Node> camParent;
  /// The rig's bounds.
  float panLeftX = 0, panRightX = 0, panDownZ = 0, panUpZ = 0;
  /// The bounds of the orthographic size, or of the field of view.
  float zoomMin = 0, zoomMax = 0;
  bool isPan = false;
  bool isZoom = false;
  /// Whether `cam` is orthographic.
  bool isMain = false;
  /// Whether a press on this node's `PointerArea` is held.
  bool isPointer = false;

  /// Tweens the orthographic size.
  void ZoomCamOnTap(float targetFOV, Seconds time) const;
  /// Tweens the field of view.
  Tween DoZoomIn(float targetFOV, Seconds time) const;
  /// Moves the rig to where it has that point in the middle of its view.
  Tween MoveCameraForCenter(Vec3 objPosi, std::function<void()> callBack, Seconds time);

 private:
  void Awake() override;
  void Update() override;
  void HandleTouch(std::span<const Touch> touches);
  void HandleMouse();
  void PanCamera(Vec2 newPanPosition);
  void ZoomCamera(float offset, float speed) const;

  Vec2 lastPanPosition_{0};
  int panFingerId_ = 0;
  /// How far apart the fingers were, if the last frame had a pinch.
  std::optional<float> lastPinch_;
};

}  // namespace wrigglet
