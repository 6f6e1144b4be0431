// A prototype: a drag on its node's `PointerArea` aims a maggot, and letting go throws it. Dragging
// up throws both higher and further.
#pragma once

#include "engine/world/templates.h"

namespace wrigglet {

class Animator;
class Rigidbody;

/// The maggot that is thrown.
class JumpMaggotTrajectory : public Component {
 public:
  Ref<Rigidbody> rigidBody;
  Ref<Animator> rigidbodyAnim;
};

class DragAndShoot : public Component {
 public:
  /// The force for each pixel dragged.
  float forceMultiplier = 2;
  Template<JumpMaggotTrajectory> jumpMaggotTrajectoryPrefab;
  /// Of the maggots that it makes.
  Ref<Node> itemGenerationParent;
  Ref<JumpMaggotTrajectory> curMag;

 private:
  void Awake() override;
  void TakeAim(Vec2 position);
  void Aim(Vec2 position) const;
  void LetGo(Vec2 position);
  /// Both take the drag, in pixels.
  void Shoot(Vec2 force);
  Vec3 ForceFor(Vec2 dragged) const;

  Vec2 mouseDownPos{0};
  /// Whether `curMag` has been thrown.
  bool isShoot = false;
};

}  // namespace wrigglet
