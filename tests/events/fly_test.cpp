/*
 * Follows grown flies through a level: what they eat and earn, how long they live, how fast and
 * where they fly, and what they cost to draw. WithFlies builds the save, and AwaitLoneFly waits
 * for the first fly and hides the maggots, so that progress afterwards comes from flies alone.
 * Progress is read from the shared claim index in GameData, which several cases also set by hand
 * to jump to a chosen part of the level.
 */
#include <gmock/gmock.h>

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/draw/camera.h"
#include "engine/draw/graphics.h"
#include "engine/draw/paint/solid_painter.h"
#include "engine/draw/renderer.h"
#include "engine/ui/image.h"
#include "events/flies/base_fly_handler.h"
#include "game/game_controller.h"
#include "game/roles/decay_object.h"
#include "game/roles/maggot.h"
#include "game/ui_data.h"
#include "maggots/routes/path_controller.h"
#include "services/analytics.h"
#include "support/test_game.h"

namespace wrigglet {
namespace {

StoredValues WithFlies(int count, StoredValues more = {}) {
  // Insert leaves keys that more already holds, so a caller can override a default: {"TotalFlyNo",
  // 3} wins over the count.
  more.insert({{"currentFlyNo", count}, {"TotalFlyNo", count}, {"UnlockedFlyTexture", "3,1,4,0"}});
  return PastTutorials(std::move(more));
}

std::vector<Ref<BaseFlyHandler>> Flies() {
  return Ui().itemGenerationParent->GetAll<BaseFlyHandler>();
}

/// Sends the maggots away and returns the first fly, which has claimed its first part.
BaseFlyHandler& AwaitLoneFly(TestGame& game) {
  EXPECT_TRUE(game.WaitUntil([] { return !Flies().empty(); }, 3s));
  // A maggot still at work would claim parts as well and spoil the counts.
  for (const Ref<Maggot>& maggot : Ui().itemGenerationParent->GetAll<Maggot>()) Hide(maggot);
  return *Flies().front();
}

// Counts parts claimed, not yet eaten. AwaitLoneFly returns with one claim made, hence the tests'
// Claimed() - 1 for the state before the fly.
int Claimed() { return GameData::Instance().curDecayInx; }
// The exact comparison holds because a fly that is away is scaled to precisely zero.
bool IsAway(const BaseFlyHandler& fly) { return fly.GetNode().LocalScale() == Vec3{0}; }

TEST(Fly, EatsTwiceAMaggotsFillEachTripAndIsPaidForEveryPart) {
  // A trip is 2 * (taps + 1) parts: 2 without hunger taps, 8 with three.
  for (const auto& [taps, parts] : {std::pair(0, 2), std::pair(3, 8)}) {
    TestGame game({.save = WithFlies(1)});
    auto& vm = VariableManager::Instance();
    const BaseFlyHandler& fly = AwaitLoneFly(game);
    std::vector<int> hunger = vm.SavedAnimalHungerTaps;
    hunger.front() = taps;
    // The list is edited as a copy and assigned back whole; changing the copy alone would not
    // reach the saved value.
    vm.SavedAnimalHungerTaps = hunger;
    const int before = Claimed() - 1;
    const float balance = vm.PlayerCurrency.Get().GetFloat();
    const float firstPay = vm.CurrencyPerItem.Get().GetFloat();

    EXPECT_TRUE(game.WaitUntil([&fly] { return IsAway(fly); }, 90s));
    EXPECT_EQ(Claimed() - before, parts);
    EXPECT_EQ(CurrentObject()->ItemsEaten(), Claimed());
    EXPECT_FALSE(CurrentObject()->allDecayParts[Claimed() - 1]->IsActive());
    const float meanPay =
        (vm.PlayerCurrency.Get().GetFloat() - balance) / static_cast<float>(parts);
    // One fly multiplies cash by 1.1, and the pay per part rises during the trip. The mean must
    // therefore lie between 1.1 times the first pay and 1.1 times the last.
    EXPECT_GT(meanPay, 1.1F * firstPay);
    EXPECT_LT(meanPay, 1.1F * vm.CurrencyPerItem.Get().GetFloat());
    game.Wait(1.1s);
    EXPECT_EQ(Claimed() - before, parts + 1) << "it is back after a second";
  }
}

TEST(Fly, EatsOnFoodAndEventLevels) {
  for (const auto& [button, screen] :
       {std::pair("PressFruitToPlay", Screen::Food), std::pair("squidBtn", Screen::Event)}) {
    TestGame game({.save = WithFlies(1)});
    game.Until(button, 200s);
    game.Tap(button);
    ASSERT_EQ(CurrentScreen(), screen);
    const BaseFlyHandler& fly = AwaitLoneFly(game);
    const int before = Claimed() - 1;
    EXPECT_TRUE(game.WaitUntil([&fly] { return IsAway(fly); }, 60s));
    // Without hunger taps a trip is two parts, as in a normal level.
    EXPECT_EQ(CurrentObject()->ItemsEaten() - before, 2);
  }
}

TEST(Fly, CanFinishALevelAndThenStaysAway) {
  TestGame game({.save = WithFlies(1)});
  const BaseFlyHandler& fly = AwaitLoneFly(game);
  // Leaves a single part to claim, so the fly's trip runs into the end of the level.
  GameData::Instance().curDecayInx = CurrentObject()->partsCount - 1;
  EXPECT_TRUE(game.WaitUntil([&fly] { return IsAway(fly); }, 60s));
  EXPECT_TRUE(GameData::Instance().isLevelComplete);
  // Well past the one second after which a fly otherwise returns.
  game.Wait(5s);
  EXPECT_TRUE(IsAway(fly));
}

TEST(Fly, ReportsTheHalfOnceAndOpensTheMidLevelRewardEvenNearTheEnd) {
  TestGame game({.save = WithFlies(1)});
  GameData& data = GameData::Instance();
  const BaseFlyHandler& fly = AwaitLoneFly(game);
  // Moves the claim index to the given part and waits until that part has been claimed. It returns
  // false on a timeout, which fails the assertion around it.
  const auto eatFrom = [&](int part) {
    data.curDecayInx = part;
    return game.WaitUntil([part] { return Claimed() > part; }, 60s);
  };
  const int half = CurrentObject()->partsCount / 2;
  // Claims the parts on both sides of the middle, so a report tied to passing it loosely would be
  // sent twice.
  ASSERT_TRUE(eatFrom(half - 1) && eatFrom(half));
  EXPECT_EQ(game.world.Service<AnalyticsService>().TimesSent("Level_Cat_50"), 1);
  EXPECT_FALSE(IsAway(fly) || data.isPopUp);

  // Switched on after the half was reported, so the reward pop-up could not open earlier and must
  // open now, 20 parts from the end.
  data.canShowAd = true;
  ASSERT_TRUE(eatFrom(CurrentObject()->partsCount - 20));
  EXPECT_TRUE(data.isPopUp);
}

TEST(Fly, KeepsItsLifeAcrossARestartAndDiesOnTime) {
  StoredValues save;
  {
    TestGame game({.save = WithFlies(1)});
    const BaseFlyHandler& fly = AwaitLoneFly(game);
    game.Wait(60.5s);
    // A life is 300 s and is counted in whole seconds: 60 of them leave 240 / 300 = 0.8, and the
    // extra half second does not show.
    EXPECT_FLOAT_EQ(fly.flyFill->fillAmount, 0.8F);
    save = game.Close();
  }
  TestGame game({.save = save});
  EXPECT_FLOAT_EQ(AwaitLoneFly(game).flyFill->fillAmount, 0.8F);
  // Brings the age just short of 300 s, so the 1.1 multiplier still holds. One second more removes
  // the fly, its canvas entry and its bonus.
  game.Wait(239.5s);
  EXPECT_FLOAT_EQ(VariableManager::Instance().CurrentCashMultiplier(), 1.1F);
  game.Wait(1s);
  EXPECT_EQ(CountFlies(), 0);
  EXPECT_EQ(Ui().flyCanvasParent->ChildCount(), 0);
  EXPECT_EQ(TextOf("flyNoGameText"), "0");
  EXPECT_FLOAT_EQ(VariableManager::Instance().CurrentCashMultiplier(), 1);
}

TEST(Fly, ThatDiesOnItsWayLeavesNoPartBehind) {
  // One second of life is left, less than the fly needs to reach the part it has claimed.
  TestGame game({.save = WithFlies(1, {{"Timer0", 1}})});
  AwaitLoneFly(game);
  const Ref<Node> part = CurrentObject()->allDecayParts[Claimed() - 1];
  game.Wait(1.1s);
  EXPECT_EQ(CountFlies(), 0);
  EXPECT_FALSE(part->IsActive());
}

TEST(Fly, HasTheLookOfItsOwnEggWhenOlderOnesHaveDied) {
  // One fly lives but three have hatched, so it takes the third entry of "3,1,4,0", which is look
  // 4. Going by the living count would give look 3.
  TestGame game({.save = WithFlies(1, {{"TotalFlyNo", 3}})});
  EXPECT_EQ(AwaitLoneFly(game).flyMesh.body->tint, kLooksOfFlies[4].flyTexture.body);
}

TEST(Fly, WaitsForTheCardGameButAgesMeanwhile) {
  TestGame game({.save = WithFlies(1)});
  const Node& fly = AwaitLoneFly(game).GetNode();
  game.Tap("PressZudBtn");
  const Vec3 place = fly.Position();
  game.Wait(10.5s);
  EXPECT_EQ(fly.Position(), place);
  // The fly stands still, yet ten whole seconds are taken from its 300.
  EXPECT_EQ(game.Store().GetInt("Timer0"), 290);
}

TEST(Fly, GoesTwiceAMaggotsSpeedAndABoostDoublesThatUpToALimit) {
  // The rate is twice the maggots' speed, doubled again by the boost and capped at 50: 7 gives 14
  // and 28, while a boosted 20 would be 80 and is held at 50.
  const struct {
    float maggotSpeed;
    bool doubled;
    float rate;
  } cases[] = {{7, false, 14}, {7, true, 28}, {20, false, 40}, {20, true, 50}, {30, true, 50}};
  TestGame game({.save = WithFlies(1)});
  const BaseFlyHandler& fly = AwaitLoneFly(game);
  for (const auto& sample : cases) {
    VariableManager::Instance().CurSpeed = sample.maggotSpeed;
    GameData::Instance().doubleSpeed = sample.doubled;
    Game().OnSpeedDataUpdate();
    EXPECT_EQ(fly.walker->rate(), sample.rate);
  }
}

TEST(Fly, ComesAndGoesOutOfSightOfTheWidestScreen) {
  const TestGame game({.save = WithFlies(1), .screen = {720, 960}});
  const auto& entries = PathController::Instance().Paths("flyEntryPaths");
  const auto& exits = PathController::Instance().Paths("flyExitPaths");
  ASSERT_EQ(entries.size(), exits.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (const Vec3 end : {entries[i].front(), exits[i].back()}) {
      // The middle of a 720 wide screen is 360, so each path end has to lie left of -50 or right
      // of 770, leaving 50 pixels for the fly's own size.
      EXPECT_GT(std::abs(Ui().viewCam1->WorldToScreenPoint(end).x - 360), 360 + 50) << i;
    }
  }
}

TEST(Fly, ASwarmCostsNoMoreDrawsThanOne) {
  const auto countsWith = [](int flies) {
    TestGame game({.save = WithFlies(flies)});
    AwaitLoneFly(game);
    game.Wait(5.5s);
    // Passing effects would add draws of their own and blur the comparison.
    Hide(Ui().animParent);
    const Graphics graphics({.visible = false});
    Renderer renderer;
    renderer.Screenshot({540, 960});
    renderer.Screenshot({540, 960});
    return renderer.Counts();
  };
  const DrawCounts one = countsWith(1);
  // One draw per fly would add 23 calls here. The bound below allows just the extra parts that the
  // swarm's triangles need, rounded down by the integer division.
  const DrawCounts swarm = countsWith(24);
  // Beyond the parts in which a long draw is handed to the driver.
  EXPECT_LE(swarm.drawCalls,
            one.drawCalls + swarm.triangles / static_cast<int>(SolidPainter::kTrianglesAPart));
}

}  // namespace
}  // namespace wrigglet
