// Glides a camera rig over a bounded area as the player drags a `PanZoom`: a drag to the right
// moves it toward +z, and one upward toward -x.
#pragma once

#include "engine/base/math.h"
#include "engine/world/component.h"

namespace wrigglet {

class Camera;
class PanZoom;

class HomeViewCameraRotation : public Component {
 public:
  Ref<PanZoom> panZoom;
  /// A drag as long as the screen is high moves the rig by a fifth of this.
  float SpeedValue = 60;
  Ref<Node> parentTransform;
  Ref<Camera> outerCam;

  /// Visits a place, and comes home by itself a little later.
  void SetTarget(Vec3 position);
  void SetCameraPreviousPos();
  void SetCameraPreviousPosInstant();

  /// Keeps an angle between a negative `from` and a positive `to`. The result is from 0 to 360.
  static float ClampAngle(float angle, float from, float to);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void LateUpdate() override;
  void BeginDrag();
  void Drag(Vec2 pixels);
  void EndDrag();
  Vec3 Clamped(Vec3 position) const;

  /// Where the rig rests and how far the drag has taken it, both along the screen's axes.
  Vec2 initPos{0};
  Vec2 currentPos{0};
  /// The rig's home.
  Vec3 defaultPosOriginal{0};
};

}  // namespace wrigglet
