// The visits of a hungry bird. Now and then one, or a pair, comes for the colony, and unless the
// player taps it away in time it carries maggots off for good.
#pragma once

#include <vector>

#include "engine/world/templates.h"
#include "events/birds/bird_clicker.h"
#include "events/interruption.h"
#include "game/roles/features.h"

namespace wrigglet {

struct BirdKind;

class BirdHandler : public Component, public VisitingBird {
 public:
  // Set by the scene. The two lists are equally long.
  std::vector<Vec3> leftStartPos, rightStartPos;
  /// Where a chicken pecks, and where the tutorial's crow hovers.
  Vec3 midPos{0};
  Template<BirdClicker> birdObj;
  Seconds inSpeed{0};   ///< How long the approach takes.
  Seconds outSpeed{0};  ///< And the departure.

  /// The wait before the next visit, in seconds.
  float randTime = 0;
  bool isVisiting = false;

  void GetRandTime() override;
  /// Ends the visit and starts the wait for the next.
  void Reset();
  /// Two birds at once, one from each side.
  void HandleMultiple();

 protected:
  explicit BirdHandler(const BirdKind& kind) : kind_(kind) {}

  void Start() override;

  virtual bool MayVisit() const { return MayInterrupt(); }
  virtual void Movement();
  virtual void OnShooed() {}

  /// Brings a bird in at one side's edge. It cannot be tapped yet.
  BirdClicker& Enter(bool isRight);
  // These run on the bird, and so end when the level is left.
  Routine Hunt(Ref<BirdClicker> bird);
  Routine Return(Ref<BirdClicker> bird, Ease pace);

 private:
  void Update() override;
  /// Holds the screen and starts a visit.
  void Move();
  void HandleBird(bool isRight);
  void Shoo(BirdClicker& bird);
  const std::vector<Vec3>& Starts(bool isRight) const;

  const BirdKind& kind_;
  ScreenHold hold_;
};

class ChickenHandler final : public BirdHandler {
 public:
  ChickenHandler();

 private:
  /// No chicken comes before the crow has taught the player what to do.
  bool MayVisit() const override;
};

}  // namespace wrigglet
