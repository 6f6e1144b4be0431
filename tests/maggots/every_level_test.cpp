// Eats every carcass, event object and food as it ships.
#include "support/test_level.h"

namespace wrigglet {
namespace {

/// What is seen of each maggot and fly of the level.
std::vector<Ref<Node>> Shown(const std::vector<Ref<BaseFlyHandler>>& flies) {
  std::vector<Ref<Node>> shown;
  for (const auto& one : Ui().instantiatedNormalMaggots) {
    shown.emplace_back(one.As<RoutedMaggot>()->bodyMesh->GetNode());
  }
  for (const auto& fly : flies) {
    if (fly) shown.emplace_back(fly->flyMesh.body->GetNode());
  }
  return shown;
}

class EveryLevel : public testing::TestWithParam<std::string> {};

/// Degrees in one frame that read as a snap.
constexpr float kSnap = 30;

TEST_P(EveryLevel, IsEatenToTheEndWithoutAJumpOrAStray) {
  constexpr int kColony = 60;
  constexpr int kFlies = 3;
  // At this speed the briskest honest run, to an octopus's arm, makes 0.067 a frame.
  constexpr float kSpeed = 20;
  constexpr float kJump = 0.07F;

  TestLevel level(GetParam());
  level.player.CurSpeed = kSpeed;
  level.player.CurHungerRate = 0.3F;
  level.SetHungerTaps(1);
  ColonyWatch watch;
  TurnWatch turns;
  std::vector<Ref<BaseFlyHandler>> flies;
  const auto watched = [&](auto done) {
    return [&, done] {
      watch.Look();
      watch.LookAt(flies);
      turns.Look(Shown(flies));
      return done();
    };
  };
  for (int i = 0; i < kColony; ++i) level.Start();
  for (int i = 0; i < kFlies; ++i) {
    flies.push_back(
        Instantiate(Ui().flyHandlerPrefab, Ui().itemGenerationParent).As<BaseFlyHandler>());
    flies.back()->GenerateFly(i, i);
  }

  ASSERT_TRUE(level.WaitUntil(watched([&] { return level.data.isLevelComplete; }), 300s));
  const auto allHome = [] {
    return std::ranges::all_of(Ui().instantiatedNormalMaggots, [](auto& one) {
      return IsResting(*one.template As<RoutedMaggot>());
    });
  };
  EXPECT_TRUE(level.WaitUntil(watched(allHome), 30s)) << "a maggot is stranded";

  EXPECT_TRUE(level.Object().IsFinished());
  watch.ExpectEachBittenOnce(level.Object().partsCount);
  EXPECT_LT(watch.longestStep, kJump) << watch.longestStepAt;
  EXPECT_LT(watch.sharpestPop, 0.6F);
  EXPECT_LT(turns.sharpestTurn, kSnap) << turns.sharpestTurnAt;
}

TEST_P(EveryLevel, LiftsWhoeverIsStillOnItAtTheEnd) {
  // Slow maggots with a long meal, so that some are still at work when the object lifts.
  constexpr int kColony = 30;
  constexpr int kPartsLeft = 40;
  constexpr float kSpeed = 7;
  constexpr float kMeal = 3;
  // Longer than a maggot takes to drop off the object.
  constexpr float kLeftInAir = 0.5F;
  // From the last part handed out until the object is back on the ground.
  constexpr Seconds kLevelEnd = 7.5s;

  TestLevel level(GetParam());
  const int eaten = level.Object().partsCount - kPartsLeft;
  level.data.curDecayInx = eaten;
  level.Object().ShowParts(eaten);
  level.player.CurSpeed = kSpeed;
  level.player.CurHungerRate = kMeal;
  level.SetHungerTaps(1);
  for (int i = 0; i < kColony; ++i) level.Start();
  ASSERT_TRUE(level.WaitUntil([&] { return level.data.isLevelComplete; }, 300s));

  AirWatch air;
  TurnWatch turns;
  const auto liftedAndSetDown = [&] {
    air.Look(level.Object());
    turns.Look(Shown({}));
    return false;
  };
  static_cast<void>(level.WaitUntil(liftedAndSetDown, kLevelEnd));
  EXPECT_LT(air.longestInAir, kLeftInAir) << air.longestInAirAt;
  EXPECT_LT(turns.sharpestTurn, kSnap) << turns.sharpestTurnAt;
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::ValuesIn(EveryKind()),
                         [](const auto& kind) { return kind.param; });

}  // namespace
}  // namespace wrigglet
