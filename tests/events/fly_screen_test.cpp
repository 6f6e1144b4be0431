/*
 * Plays the nursery where taps raise a fly from egg to larva, pupa and claim, and where the player
 * may leave or close the game at awkward moments. FlyGame starts from stored values and opens the
 * screen in its constructor, so each case begins there; Grow then taps, and the results are read
 * through Saved and Nursery. A restart is played by closing one game in a block of its own and
 * handing the values from Close to the next. That order matters, since both games go through the
 * same singletons.
 */
#include <gmock/gmock.h>

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/draw/camera.h"
#include "engine/ui/text.h"
#include "events/flies/fly_controller.h"
#include "events/flies/fly_upgrade_handler.h"
#include "events/flies/larva.h"
#include "game/game_controller.h"
#include "game/ui_data.h"
#include "services/analytics.h"
#include "support/test_game.h"
#include "support/test_level.h"

namespace wrigglet {
namespace {

using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr const char* kGrow = "originalFlyGrowBtn";

VariableManager& Saved() { return VariableManager::Instance(); }
FlyController& Nursery() { return *Game().flyCon.As<FlyController>(); }

// A fly already under way with its look drawn, so no egg has to be laid before the first tap
// counts.
StoredValues Growing(int taps) {
  return {{"isGrowingFly", 1}, {"GrowFlyTapped0", taps}, {"UnlockedFlyTexture", "4"}};
}

/// A game that stands on the fly screen.
class FlyGame : public TestGame {
 public:
  explicit FlyGame(StoredValues save = {}) : TestGame({.save = WithButton(std::move(save))}) {
    Open();
  }

  void Open() {
    Until("growFlyBtn", 3s);
    Tap("growFlyBtn");
    // This button is not there on each visit, so it is tried and not required.
    TryTap("CreateRVFly");
  }

  void Grow(int taps) {
    Until(kGrow, 3s);
    for (int i = 0; i < taps; ++i) Tap(kGrow);
  }

 private:
  static StoredValues WithButton(StoredValues save) {
    // Does nothing if the save already has the key, so values from an earlier Close survive.
    save.emplace("IsGrowFlyActive", 1);
    return PastTutorials(std::move(save));
  }
};

TEST(FlyScreen, EachTapIsAFreeStepFromEggToFly) {
  // The percentage is taps out of 49, cut and not rounded: 19 / 49 is 38.8 and shows "38%", 48 /
  // 49 is 97.96 and shows "97%".
  const struct {
    int taps;
    const char* percent;
    GrowthStage stage;
    // From tap 19 to 39 the scale grows by 0.045 a tap, so tap 30 gives 0.6 + 11 * 0.045 = 1.095.
    // Plump gains 5.27 for each tap past 20 and is capped: 19 * 5.27 = 100.13 becomes 100.
    LarvaForm form;
  } steps[] = {{0, "0%", GrowthStage::Egg, {}},
               {1, "2%", GrowthStage::Larva, {0.221F, 94.73F, 0, 0}},
               {19, "38%", GrowthStage::Larva, {0.6F, 0, 0, 0}},
               {21, "42%", GrowthStage::Larva, {0.69F, 0, 5.27F, 0}},
               {30, "61%", GrowthStage::Larva, {1.095F, 0, 52.7F, 0.1F}},
               {39, "79%", GrowthStage::Larva, {1.5F, 0, 100, 1}},
               {40, "81%", GrowthStage::Pupa, {}},
               {48, "97%", GrowthStage::Pupa, {}}};
  FlyGame game;
  const IdleCurrency balance = Saved().PlayerCurrency;
  const FlyController& screen = Nursery();
  for (const auto& step : steps) {
    SCOPED_TRACE(step.taps);
    // Taps add up over the rows, so just the difference to the stored count is tapped.
    game.Grow(step.taps - Saved().GrowFlyTapped);
    game.Wait(0.3s);
    EXPECT_EQ(TextOf("flyProgressText"), step.percent);
    EXPECT_NEAR(screen.flyCam->fieldOfView, 25 + 0.1 * step.taps, 0.001);
    EXPECT_EQ(screen.flyMaggotCam->fieldOfView, screen.flyCam->fieldOfView);
    EXPECT_EQ(screen.eggObj->IsActive(), step.stage == GrowthStage::Egg);
    EXPECT_EQ(screen.larva->larvaObj->GetNode().IsActive(), step.stage == GrowthStage::Larva);
    EXPECT_EQ(screen.pupaObj->GetNode().IsActive(), step.stage == GrowthStage::Pupa);
    if (step.stage != GrowthStage::Larva) continue;
    const LarvaForm& form = screen.larva->form;
    EXPECT_NEAR(form.scale, step.form.scale, 0.001);
    EXPECT_NEAR(form.newborn, step.form.newborn, 0.001);
    EXPECT_NEAR(form.plump, step.form.plump, 0.001);
    EXPECT_NEAR(form.blend, step.form.blend, 0.001);
  }

  // From 48, the first of these taps reaches 49 and starts the last crack. The other four change
  // nothing in the save, yet analytics below counts all 53 presses.
  game.Grow(5);
  EXPECT_EQ(Saved().GrowFlyTapped, 49) << "taps during the last crack count for nothing";
  EXPECT_EQ(Saved().CurrentFlyNo, 0);
  game.Until("ClaimFly", 3s);
  game.Wait(3s);
  EXPECT_EQ(Saved().PlayerCurrency.Get(), balance);
  EXPECT_EQ(Saved().CurrentFlyNo, 1);
  EXPECT_EQ(Saved().TotalFlyNo, 1);
  // Three seconds have passed since the claim button came, so 117 fits a cooling time of 120 s.
  EXPECT_NEAR(Saved().GrowFlyCoolingTimer, 117, 0.5);
  EXPECT_EQ(game.world.Service<AnalyticsService>().TimesSent("FlyGenerated"), 1);
  EXPECT_EQ(game.world.Service<AnalyticsService>().TimesSent("GrowFlyButtonPressed"), 53);
  EXPECT_EQ(Ui().animParent->ChildCount(), 0) << "the ripples are gone";
}

TEST(FlyScreen, AGameClosedDuringTheLastCrackFinishesTheFlyOnceAtTheNextVisit) {
  StoredValues save;
  {
    FlyGame game(Growing(48));
    game.Grow(1);
    save = game.Close();
    // The final tap is stored at once while the fly does not exist yet, which is the gap the next
    // visit has to close.
    ASSERT_EQ(game.Store().GetInt("GrowFlyTapped0"), 49);
  }
  FlyGame game(save);
  game.Until("ClaimFly", 1s);
  game.Tap("ClaimFly");
  game.Open();
  // A second delivery would show up here: the tap count must be back at 0 and the total still 1.
  game.Wait(5s);
  EXPECT_EQ(Saved().TotalFlyNo, 1);
  EXPECT_EQ(Saved().CurrentFlyNo, 1);
  EXPECT_EQ(Saved().GrowFlyTapped, 0);
  EXPECT_TRUE(Nursery().eggObj->IsActive());
}

TEST(FlyScreen, LeavingDuringTheLastCrackTakesTheFlyAlong) {
  FlyGame game(Growing(48));
  game.Grow(1);
  game.Tap("gameBtn");
  // The fly is credited without a claim, and its button must not stay behind on the other screen.
  game.Wait(3s);
  EXPECT_EQ(CountFlies(), 1);
  EXPECT_EQ(Saved().TotalFlyNo, 1);
  EXPECT_FALSE(CanTap("ClaimFly"));
}

TEST(FlyScreen, TapsLeftOverFromAnotherEnvironmentsFlyAreNoDeadEnd) {
  // The count is full although isGrowingFly is not set. Further taps would not count at 49, so the
  // screen has to finish the fly by itself.
  FlyGame game({{"GrowFlyTapped0", 49}});
  game.Until("ClaimFly", 3s);
  EXPECT_EQ(Saved().TotalFlyNo, 1);
}

TEST(FlyScreen, AnInterruptedLayingLaysOneEgg) {
  StoredValues save;
  {
    FlyGame game;
    for (int visit = 0; visit < 3; ++visit) {
      // Too short for the laying to end, so each visit breaks it off and the next begins it again.
      game.Wait(1s);
      game.Tap("gameBtn");
      game.Open();
    }
    EXPECT_FALSE(CanTap(kGrow));
    save = game.Close();
  }
  FlyGame game(save);
  game.Grow(1);
  // One look used and five left make the full six. An egg laid twice would have drawn a second
  // look.
  EXPECT_THAT(Saved().UnlockedFlyTexture.Get(), SizeIs(1));
  EXPECT_THAT(Saved().FlyTextureList.Get(), SizeIs(5));
}

TEST(FlyScreen, AnEggIsLaidToTheEndAfterThePlayerHasLeft) {
  FlyGame game;
  game.Tap("gameBtn");
  game.Wait(2.2s);
  EXPECT_TRUE(Saved().IsGrowingFly);
  EXPECT_FALSE(Nursery().flyUpgradeHandler->GetNode().IsActiveSelf());
  game.Open();
  EXPECT_TRUE(CanTap(kGrow));
  // The camera must not keep an offset from the laying that ended out of sight.
  EXPECT_EQ(Nursery().flyCam->GetNode().LocalPosition(), Vec3{0});
}

TEST(FlyScreen, NoLookComesAgainBeforeAllSixHave) {
  FlyGame game;
  for (int fly = 0; fly < 6; ++fly) {
    game.Grow(49);
    game.Until("ClaimFly", 3s);
    EXPECT_EQ(TextOf("flyPopUpNoText"), std::to_string(fly + 1));
    game.Tap("ClaimFly");
    game.Open();
  }
  std::vector<int> looks = Saved().UnlockedFlyTexture;
  // Six claimed flies and the egg laid by the last Open. The seventh look may repeat an earlier
  // one, so it is dropped before comparing.
  ASSERT_THAT(looks, SizeIs(7));
  looks.pop_back();
  EXPECT_THAT(looks, UnorderedElementsAre(0, 1, 2, 3, 4, 5));
}

TEST(FlyScreen, TheHandComesAfterFiveIdleSeconds) {
  FlyGame game(Growing(3));
  game.Wait(4s);
  // This tap restarts the idle time: no hand 4.8 s later, but one at 5.2 s, although the visit
  // itself is far older.
  game.Grow(1);
  game.Wait(4.8s);
  EXPECT_FALSE(Nursery().handTutorial->IsActive());
  game.Wait(0.4s);
  EXPECT_TRUE(Nursery().handTutorial->IsActive());
  // Tapping the area hides the hand and also counts as a step: 3 stored, 1 grown and this one make
  // 5.
  game.Tap("growArea");
  EXPECT_FALSE(Nursery().handTutorial->IsActive());
  EXPECT_EQ(Saved().GrowFlyTapped, 5);
}

TEST(FlyUpgrade, TheRewardIsAStepThatRestartsThePacingAndATutorialBlocksTaps) {
  FlyGame game(Growing(3));
  GameData& data = GameData::Instance();
  data.canShowAd = true;
  Nursery().flyUpgradeHandler.As<FlyUpgradeHandler>()->RewardGrowFlyTap();
  EXPECT_FALSE(data.canShowAd);
  EXPECT_EQ(game.world.Service<AnalyticsService>().TimesSent("Rv_upgradegrowfly"), 1);
  data.isRvTutorial = true;
  game.Grow(1);
  // The reward raised 3 to 4; the tap made during the tutorial adds nothing.
  EXPECT_EQ(Saved().GrowFlyTapped, 4);
}

TEST(Larva, NibblesPieceAfterPieceAndReturnsToOneThatATapInterrupted) {
  FlyGame game(Growing(5));
  const Larva& larva = *Nursery().larva;
  const auto isAt = [&](int piece) {
    return larva.larvaObj->GetNode().Position() == larva.meatObjs[piece]->Position();
  };
  game.Wait(20s);
  EXPECT_FLOAT_EQ(larva.meatObjs[0]->LocalScale().x, 0.9F);
  EXPECT_TRUE(isAt(1));

  game.Grow(1);
  game.Wait(11s);
  // The tap broke off the second piece, and the larva must return to that one and not move on to
  // the third.
  EXPECT_TRUE(isAt(1));
  EXPECT_LT(larva.meatObjs[1]->LocalScale().x, 0.9F);

  game.Tap("gameBtn");
  game.Wait(2s);
  // Leaving the screen restores the meat, so no half-eaten piece is carried into the next visit.
  for (const Ref<Node>& piece : larva.meatObjs) EXPECT_EQ(piece->LocalScale().x, 1);
}

TEST(Larva, GetsFreshMeatWhenAllIsEatenAndWalksHomeAtTap29) {
  FlyGame game(Growing(28));
  const Larva& larva = *Nursery().larva;
  // Leaves next to nothing of each piece, so the larva runs out within the wait and the last piece
  // must be back at full size.
  for (const Ref<Node>& piece : larva.meatObjs) piece->SetLocalScale(0.01F);
  game.Wait(17s);
  EXPECT_EQ(larva.meatObjs.back()->LocalScale().x, 1);

  TurnWatch turns;
  const std::array<Ref<Node>, 1> walker{larva.larvaObj->GetNode()};
  game.Grow(1);
  // The comma expression yields false, so the wait runs its full 3 s and the turn is sampled at
  // each check. The result carries no news and is discarded.
  static_cast<void>(game.WaitUntil([&] { return turns.Look(walker), false; }, 3s));
  EXPECT_EQ(larva.larvaObj->GetNode().Position(), larva.larvaPos->Position());
  // Looking out of its nest, not into the sausage beside it.
  const Vec3 nose = larva.larvaObj->GetNode().Global().rotation * kForward;
  const Vec3 homeward = larva.larvaPos->Global().rotation * kForward;
  // A dot product above 0.999 allows about 2.5 degrees between the two directions.
  EXPECT_GT(glm::dot(nose, homeward), 0.999F);
  EXPECT_LT(turns.sharpestTurn, 30) << turns.sharpestTurnAt;
}

TEST(FlyScreen, AnAutomaticPlayerGetsOutFromAnyState) {
  // No egg yet, a fresh egg, a pupa, and a full count waiting for its last crack.
  for (const StoredValues& save : {StoredValues{}, Growing(0), Growing(44), Growing(49)}) {
    FlyGame game(save);
    PlayFor(game, 2s);
    EXPECT_EQ(CurrentScreen(), Screen::Animal);
  }
}

}  // namespace
}  // namespace wrigglet
