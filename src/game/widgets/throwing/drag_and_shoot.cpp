/*
 * Turns a press, a drag and a release into one throw. The press makes a new maggot and holds it
 * still, each drag redraws the predicted path, and the release hands the maggot to physics. Path
 * and throw both get their force from `ForceFor`, so they agree. A press has to come first, since
 * it sets `curMag` and the point that drags are measured from.
 */
#include "game/widgets/throwing/drag_and_shoot.h"

#include <utility>

#include "engine/physics/rigidbody.h"
#include "engine/ui/pointer_area.h"
#include "game/widgets/throwing/draw_trajectory.h"

namespace wrigglet {

void DragAndShoot::Awake() {
  PointerArea& area = *GetNode().Get<PointerArea>();
  area.onPress.Subscribe(this, [this](Vec2 position) { TakeAim(position); });
  area.onDrag.Subscribe(this, [this](Vec2 position) { Aim(position); });
  area.onRelease.Subscribe(this, [this](Vec2 position) { LetGo(position); });
}

void DragAndShoot::TakeAim(Vec2 position) {
  mouseDownPos = position;
  isShoot = false;
  curMag = Instantiate(jumpMaggotTrajectoryPrefab, itemGenerationParent);
  curMag->rigidBody->isKinematic = true;
  curMag->rigidBody->useGravity = false;
}

void DragAndShoot::Aim(Vec2 position) const {
  if (isShoot) return;
  const Rigidbody& body = *curMag->rigidBody;
  DrawTrajectory::Instance().UpdateTrajectory(ForceFor(position - mouseDownPos), body,
                                              body.GetNode().Position());
}

void DragAndShoot::LetGo(Vec2 position) {
  DrawTrajectory::Instance().HideLine();
  Rigidbody& body = *curMag->rigidBody;
  // The body is released before `Shoot` adds the force, because a kinematic body does not respond
  // to forces.
  body.isKinematic = false;
  body.useGravity = true;
  Show(curMag);
  Shoot(position - mouseDownPos);
}

void DragAndShoot::Shoot(Vec2 force) {
  // Sets the flag and tests its old value in one step, so a maggot is pushed only once.
  if (!std::exchange(isShoot, true)) curMag->rigidBody->AddForce(ForceFor(force));
}

Vec3 DragAndShoot::ForceFor(Vec2 dragged) const {
  // The upward drag serves as depth too: with a multiplier of 2, a drag of (30, 50) gives (60,
  // 100, 100).
  return Vec3(dragged, dragged.y) * forceMultiplier;
}

}  // namespace wrigglet
