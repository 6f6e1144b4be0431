// A maggot's working life: trip after trip from a hole to the object's parts and back into the
// ground. Every kind of maggot makes the same trip, along the ways that its `Route` gives.
#pragma once

#include <optional>
#include <string_view>

#include "art/routes.h"
#include "maggots/base_maggot_handler.h"
#include "maggots/routes/route.h"

namespace wrigglet {

class Curve;

class RoutedMaggot : public BaseMaggotHandler {
 public:
  explicit RoutedMaggot(const Route& route) : route_(route) {}

  /// The route number of the present or last trip.
  int ranPos = 0;
  /// The part that it is after, or the last one that it ate.
  int curDecayToEat = 0;
  /// The parts eaten on this trip.
  int hasEat = 0;
  /// How many it may eat on this trip, as of its last bite.
  int mCanEat = 0;

  void InitialGenerate(MaggotType type) override;
  /// Ends whatever the maggot was doing: it makes one trip at a time.
  void GenerateMaggot(MaggotType type, bool isFromToilet) override;
  void CompleteForReplace() override;
  void InitiateCheckOnToilet() override;

 private:
  // The trip.
  Routine Trip(const PathPoints& entry);
  Routine SendInitialTarget(const PathPoints& entry);
  Routine BodyEntryPath();
  Routine SendToDecayObj();
  static Routine HoldEat();
  Routine HandleMaggotEat();
  Routine HandleNextEat();
  Routine BodyExitPath();
  Routine SendToExitTarget();
  Routine ExitTargetPath();
  Routine WalkExit(Curve exit);
  Routine LoopTask();

  // How a trip starts.
  Routine SetOut(MaggotType type, bool isFromToilet);
  bool SitsOutFever() const;
  Routine WalkBackFromToilet();
  void WaitFarFrom(Vec3 hole);
  Routine JumpIn();
  void MakeJumper(Vec3 hole);

  // One trip at a time.
  void Begin(Routine life, std::string_view tag);
  Routine Tagged(Routine life);
  void DropTrip();
  bool IsOnTrip() const override { return life_.Running(); }

  // Parts and paths.
  void ClaimPart();
  void ShowProgress();
  bool ClaimAnotherPart();
  int Allowance() const;
  const PathPoints& ChooseEntry(std::optional<int> part);
  const PathPoints& PathOf(const PathChoice& choice) const;
  const Band& HeldBand() const { return route_.BandOf(curDecayToEat); }
  Tilt TiltOn(const Climb& climb) const;
  Routine Walk(const Curve& curve, std::optional<float> tilt);
  Routine Run(Vec3 target, float time);
  void SetDepth(std::optional<Depth> depth);
  void RiseAt(const Curve& curve);

  const Route& route_;
  Task life_;
  /// Names the step under way, should it fail.
  std::string_view tag_;
  /// `curDecayToEat` has been claimed and not yet eaten.
  bool holdsPart_ = false;
  Ref<Node> jumper_;
};

/// The maggot of one kind of level.
template <const Route& kRouteOfKind>
class MaggotOn final : public RoutedMaggot {
 public:
  static constexpr const Route& kRoute = kRouteOfKind;

  MaggotOn() : RoutedMaggot(kRoute) {}
};

}  // namespace wrigglet
