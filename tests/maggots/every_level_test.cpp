// Eats every carcass, event object and food as it ships.
#include "support/test_level.h"

namespace wrigglet {
namespace {

class EveryLevel : public testing::TestWithParam<std::string> {};

TEST_P(EveryLevel, IsEatenToTheEndWithoutAJumpOrAStray) {
  constexpr int kColony = 60;
  // At this speed the briskest honest run, to an octopus's arm, makes 0.067 a frame.
  constexpr float kSpeed = 20;
  constexpr float kJump = 0.07F;

  TestLevel level(GetParam());
  level.player.CurSpeed = kSpeed;
  level.player.CurHungerRate = 0.3F;
  level.SetHungerTaps(1);
  ColonyWatch watch;
  const auto watched = [&](auto done) {
    return [&watch, done] {
      watch.Look();
      return done();
    };
  };
  for (int i = 0; i < kColony; ++i) level.Start();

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
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::ValuesIn(EveryKind()),
                         [](const auto& kind) { return kind.param; });

}  // namespace
}  // namespace wrigglet
