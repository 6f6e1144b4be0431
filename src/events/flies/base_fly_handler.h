// A fly that the player has grown. It flies in, eats parts from the same counter as the maggots,
// flies out and comes back, on every level, until its stored life runs out.
#pragma once

#include <optional>

#include "core/stored.h"
#include "events/flies/fly_mesh.h"
#include "game/roles/features.h"
#include "maggots/motion/walker.h"

namespace wrigglet {

class Image;

class BaseFlyHandler : public Component, public Fly {
 public:
  // Set by the template.
  Vec3 initialScale{1};
  Ref<Walker> walker;
  Ref<Animator> flyAnim;
  FlyMesh flyMesh;
  bool isPressed = false;  ///< Boosts it as a held finger does a maggot.

  float speed = 0;
  int meshIndex = 0;  ///< Its look.
  int flyInx = 0;
  Ref<Node> flyCanvas;  ///< Its life bar.
  Ref<Image> flyFill;
  /// The part that it is after, or the last one that it ate.
  int curDecayToEat = 0;

  void GenerateFly(int meshInx, int flyIndex) override;
  void UpdateMaggotSpeed();

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void OperatePerSeconds();
  void ShowLife();

  Routine Trip();
  Routine SendInitialTarget(Curve path);
  Routine SendToDecayObj();
  Routine TurnOnArrival(Vec3 perch, Vec3 part);
  Routine HoldEat();
  Routine SendToExitTarget();
  Routine ExitTargetPath();
  Routine Follow(Curve path);
  bool HandleMaggotEat();
  void FinishBite();
  bool ClaimAnotherPart();
  void ClaimPart();
  void LoopTask();
  Curve PathOf(std::string_view list) const;
  float Rate() const;

  std::optional<Stored<int>> Timer;  ///< Seconds left to live; known once it has its number.
  int ranPos = 0;                    ///< Which entry path and exit path this trip takes.
  int hasEat = 0;
  bool onPath_ = false;
  Task trip_, nextTrip_, lifeTicks_;
};

}  // namespace wrigglet
