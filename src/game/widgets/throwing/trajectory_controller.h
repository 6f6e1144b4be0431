// A prototype: the player presses its node's `PointerArea`, pulls back and lets go, and a ball
// flies the other way as if from a sling.
#pragma once

#include "engine/world/templates.h"

namespace wrigglet {

class Camera;
class Rigidbody;

class TrajectoryController : public Component {
 public:
  /// The last one thrown.
  Ref<Rigidbody> ball;
  Template<Rigidbody> ballprefab;
  /// Where a ball is thrown from.
  Ref<Node> defaultBallPos;
  Ref<Camera> trajCam;

  /// The impulse of a sling pulled back to `fromPos`; its height also drives the ball forward.
  static Vec3 GetForceFrom(Vec3 fromPos, Vec3 toPos);

 private:
  void Awake() override;
  void Update() override;
  void ThrowBall();

  bool isPointerDown = false;
};

}  // namespace wrigglet
