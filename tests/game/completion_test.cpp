/*
 * Plays levels of each kind to their end and checks what follows: the panel, the payment, the
 * records, the next screen and the maggots' dance. A test starts a game from a prepared save,
 * enters a level through a button's handler, eats everything at once and waits for the panel,
 * which is open within twelve seconds. The payment must arrive exactly once, whichever button is
 * pressed, however often, and even if the game is closed first. The last tests cover when event
 * levels open, how they are left and how they end.
 */
#include <functional>
#include <vector>

#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "game/flow_fixture.h"
#include "game/level/level_complete_maggot_handler.h"
#include "game/level/victory_dance.h"
#include "game/roles/features.h"

namespace wrigglet {
namespace {

using Handler = void (UIController::*)();

/// A new player's maggot costs 5 on every kind of level, and a completion pays 15 times that.
constexpr double kReward = 75;

// A null handler stays in the animal level that the game starts with. The wait lets the change of
// level finish.
void Enter(TestGame& game, Handler way) {
  if (way != nullptr) (Buttons().*way)();
  game.Wait(0.3s);
}

TEST(Completion, EachPanelPaysOnceClosesItselfAndLeadsOn) {
  // The panel is kept as a pointer to a member because each case starts its own game, and with it
  // a UI that does not exist yet when the table is made. The twin is the other collect button on
  // the same panel.
  struct Case {
    Handler wayIn;
    Ref<Node> UIData::*panel;
    Handler collect;
    Handler twin;
    double times;
    Screen next;
  };
  using U = UIController;
  const std::vector<Case> cases{
      {nullptr, &UIData::levelComplete, &U::CloseLevelCompletePopUp, &U::Collect10Xlc, 1,
       Screen::AnimalMap},
      {nullptr, &UIData::levelComplete, &U::Collect10Xlc, &U::CloseLevelCompletePopUp, 10,
       Screen::AnimalMap},
      {&U::PressSquidBtn, &UIData::fruitLevelComplete, &U::SquidLevelComplete, &U::Collect10XSlc, 1,
       Screen::Animal},
      {&U::PressHoneyCombBtn, &UIData::fruitLevelComplete, &U::Collect10XSlc,
       &U::SquidLevelComplete, 10, Screen::Animal},
      {&U::PressFruitToPlay, &UIData::newFruitLc, &U::CloseFruitLC, &U::CloseFruitLcReward, 1,
       Screen::FoodMap},
      {&U::PressFruitToPlay, &UIData::newFruitLc, &U::CloseFruitLcReward, &U::CloseFruitLC, 10,
       Screen::Animal},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(&each - cases.data());
    TestGame game({.save = Idle()});
    Enter(game, each.wayIn);
    EatEverything();
    game.Wait(12s);
    ASSERT_TRUE((Ui().*each.panel)->IsActive());
    // The first press pays, and the repeated one and the twin must add nothing. From the 1000 of
    // the save, a plain collect leads to 1075 and a tenfold one to 1750.
    for (const Handler press : {each.collect, each.collect, each.twin, each.collect}) {
      (Buttons().*press)();
      game.Wait(0.6s);
    }
    EXPECT_NEAR(Balance(), 1000 + kReward * each.times, 0.01);
    EXPECT_FALSE((Ui().*each.panel)->IsActive());
    EXPECT_FALSE(Data().isPopUp);
    EXPECT_EQ(CurrentScreen(), each.next);
  }
}

TEST(Completion, AnAnimalUnlocksTheNextAndTurnsSpecialMaggotsBack) {
  TestGame game(
      {.save = Idle({{"specialMaggotsApplied", "2"}}), .remote = Calm(R"("CrossPromoOn": 1)")});
  EatEverything();
  // Set after the last bite and still taken into account, so the exchange happens later, on the
  // way to the panel. The 10 and the 2 of ReplaceRobotMag give the 12 below, and the one of
  // ExtraNinjaMag is cleared without raising it.
  Vm().CurrentMaggotNo = 10;
  Vm().ReplaceRobotMag = 2;
  Vm().ExtraNinjaMag = 1;
  game.Until("Collect10Xlc", 12s);
  game.Wait(0.3s);

  EXPECT_EQ(TextOf("curLcLevelText"), "Cat");
  EXPECT_EQ(TextOf("nextItemLcText"), "Racoon\nUnlocked");
  EXPECT_EQ(TextOf("lcEarnedMoney"), "75");
  EXPECT_EQ(TextOf("lcExtraMoney"), "750");
  EXPECT_EQ(Vm().CurrentMaggotNo.Get().ToInt(), 12);
  EXPECT_EQ(Vm().ReplaceRobotMag + Vm().ExtraNinjaMag, 0);
  EXPECT_EQ(game.Store().GetString("specialMaggotsApplied"), "0,1,2,3");
  EXPECT_TRUE(Flow().CrosspromoGO->IsActive());
}

TEST(Completion, TheLastAnimalPromisesMoreAndLeavesNoWayIntoAFinishedLevel) {
  TestGame game({.save = Idle(Finished(kAnimalsInSceneOrder, 16))});
  EatEverything();
  game.Until("Collect10Xlc", 12s);
  EXPECT_EQ(TextOf("nextItemLcText"), "More Will Come Soon");
  EXPECT_FALSE(Flow().CrosspromoGO->IsActive());
  game.Tap("Collect10Xlc");
  game.Wait(2s);
  EXPECT_TRUE(Ui().moreScreen->IsActiveSelf());

  // Goes back from the map, into a food and out again. Closing the food must end on the map and
  // not in the animal level that is already finished.
  Buttons().PressAnimalBackBtn();
  Enter(game, &UIController::PressFruitBackBtn);
  Buttons().CloseFruit();
  EXPECT_EQ(CurrentScreen(), Screen::AnimalMap);
}

TEST(Completion, AFoodRanksThePlayerAndUnlocksTheNext) {
  // A bare leaderboard with fixed names, so the rows can be foretold. It counts the calls of
  // ResetSwaps.
  struct Rivals : Component, Leaderboard {
    void ResetSwaps() override { ++resets; }
    void ResetRows() override {}
    int resets = 0;
  };
  TestGame game({.save = Idle()});
  auto& rivals = game.AddNode().Add<Rivals>();
  rivals.playerNames = {"Ann", "Bo", "Cy"};
  rivals.playerCountryImgSprites.resize(11);
  Enter(game, &UIController::PressFruitToPlay);
  // Put in place only after the food is entered, so the single reset counted below belongs to the
  // completion.
  Game().leaderboard = rivals;
  // A range from 40 to 41 leaves 40 for the player. The neighbours take 39, 41 and 42, so the
  // numbers have no gap and no repeat.
  Data().minFruitRanks = {40};
  Data().maxFruitRanks = {41};
  EatEverything();
  game.Wait(12s);

  std::vector<std::string> rows;
  rows.reserve(4);
  for (int i = 0; i < 4; ++i)
    rows.push_back(Ui().playerRanks.at(i)->text + " " + Ui().playerNames.at(i)->text);
  // The player comes last in the arrays though second by rank: the index is the slot, not the
  // place.
  EXPECT_THAT(rows, testing::ElementsAre("39 Ann", "41 Bo", "42 Cy", "40 You"));
  EXPECT_EQ(Ui().playerEarnedMoney[3]->text, "$75");
  EXPECT_EQ(Ui().playerDummyEarnedMoney[0]->text, Ui().playerEarnedMoney[0]->text);
  EXPECT_EQ(rivals.resets, 1);
  EXPECT_EQ(game.Store().GetInt("NoOfFruitsPlayed"), 1);
  EXPECT_EQ(game.Store().GetInt("AvocadoIsUnlocked"), 1);
}

TEST(Completion, EachKindOfLevelIsReportedByItsName) {
  struct Case {
    Handler wayIn;
    std::string name;
    // An event level reports its completion but no start, hence the 0 for the candy.
    int starts;
  };
  for (const Case& each :
       {Case{nullptr, "Cat", 1}, Case{&UIController::PressFruitToPlay, "Apple", 1},
        Case{&UIController::PressHoneyCombBtn, "Umbrella_Candy", 0}}) {
    TestGame game({.save = Idle()});
    Enter(game, each.wayIn);
    EatEverything();
    game.Wait(12s);
    EXPECT_EQ(TimesReported("Start" + each.name), each.starts) << each.name;
    EXPECT_EQ(TimesReported("Complete_" + each.name), 1) << each.name;
  }
}

TEST(Completion, AFoodCountsOnTopOfTheStoredCountUpToTheLastFood) {
  for (const int before : {4, 11}) {
    TestGame game({.save = Idle({{"NoOfFruitsPlayed", before}})});
    Enter(game, &UIController::PressFruitToPlay);
    EatEverything();
    game.Wait(12s);
    // The count stops at 11: a stored 4 becomes 5, and 11 stays as it is.
    EXPECT_EQ(game.Store().GetInt("NoOfFruitsPlayed"), std::min(before + 1, 11));
  }
}

TEST(Completion, ClosingTheGameBeforeTheCollectLosesNothingAndPaysOnce) {
  struct Case {
    Handler wayIn;
    const char* record;
    int value;
  };
  const std::vector<Case> cases{{nullptr, "extraSuperMag0", 0},
                                {&UIController::PressSquidBtn, "SquidCompleted", 1},
                                {&UIController::PressFruitToPlay, "NoOfFruitsPlayed", 1}};
  for (const Case& each : cases) {
    // One second is before the panel, twelve is with the panel open and nothing collected.
    for (const Seconds closedAfter : {Seconds(1), Seconds(12)}) {
      StoredValues save;
      {
        TestGame game({.save = Idle()});
        Enter(game, each.wayIn);
        EatEverything();
        game.Wait(closedAfter);
        save = game.Close();
      }
      // The second launch shows that the reward is not paid again: the balance is 1075 both times.
      for (int launch = 0; launch < 2; ++launch) {
        TestGame game({.save = save});
        EXPECT_NEAR(Balance(), 1000 + kReward, 0.01) << each.record;
        // The default of -1 tells a missing record from a stored 0.
        EXPECT_EQ(game.Store().GetInt(each.record, -1), each.value) << each.record;
        save = game.Close();
      }
    }
  }
}

TEST(LevelEnd, NoButtonLeadsAwayAndAClaimDoesNotBringTheHudBack) {
  TestGame game({.save = Idle()});
  Game().ShowLevelInterPopUp();
  game.Wait(0.5s);
  game.Tap("LevelInterClaim");
  EatEverything();
  game.Wait(2s);
  EXPECT_FALSE(Ui().topObj->IsActive() || Ui().bottomObj->IsActive());
  using U = UIController;
  // Pressed one after another with no frame in between, after the last bite and before the panel.
  // None of them may keep the panel from opening for the same animal.
  for (const Handler press :
       {&U::BackMainScreen, &U::PressFruitToPlay, &U::PressSquidBtn, &U::PressGrowFly,
        &U::CreateRVFly, &U::PressZudBtn, &U::PressAnimalBackBtn}) {
    (Buttons().*press)();
  }
  game.Until("Collect10Xlc", 10s);
  EXPECT_EQ(TextOf("curLcLevelText"), "Cat");
}

TEST(LevelEnd, TwelveMaggotsWalkInDanceAndWalkOutOnce) {
  TestGame game({.save = Idle()});
  EatEverything();
  game.Wait(1s);
  // Asks for the next object a second time while the end is already under way. There must still be
  // twelve dancers and not twice as many.
  Game().LoadNewObj(*CurrentObject());
  game.Wait(3.2s);
  const auto& dancers = Flow().dance->lcMags;
  ASSERT_EQ(dancers.size(), 12U);
  for (const auto& dancer : dancers) {
    EXPECT_EQ(dancer->lcMaggotAnim->CurrentState(), "DanceLoop");
    EXPECT_LT(std::abs(dancer->GetNode().Position().x), 0.5F);
  }
  game.Wait(5s);
  for (const auto& dancer : dancers) {
    // The sign turns each side's way out into a positive distance, so every dancer must leave on
    // its own side.
    EXPECT_GT(dancer->GetNode().Position().x * (dancer->isRight ? 1 : -1), 1);
  }
}

TEST(EventLevel, OpensAfterItsWaitAndOnlyOnAnimalLevels) {
  TestGame game({.save = Idle(), .remote = Calm()});
  game.Wait(29s);
  EXPECT_FALSE(CanTap("squidBtn"));
  // Not there after 29 seconds and there by 31, so the wait is about 30.
  game.Until("squidBtn", 2s);
  EXPECT_TRUE(Ui().squidVipIcon->IsActive());
  game.Tap("PressFruitToPlay");
  game.Wait(1s);
  EXPECT_FALSE(CanTap("squidBtn") || CanTap("honeyCombBtn"));
  game.Tap("CloseFruit");
  // The wait is not served again after a food: the button is back within a second.
  game.Until("squidBtn", 1s);
  game.Tap("squidBtn");
  game.Wait(1s);
  EXPECT_FALSE(CanTap("squidBtn") || CanTap("honeyCombBtn"));
  game.Tap("ReturnToAnimal");
  game.Until("squidBtn", 1s);
  EXPECT_FALSE(Ui().squidVipIcon->IsActive());
}

TEST(EventLevel, IsLeftOnlyByItsOwnButtonAndNotFrom96Percent) {
  TestGame game({.save = Idle()});
  Buttons().PressHoneyCombBtn();
  using U = UIController;
  for (const Handler press : {&U::BackMainScreen, &U::PressFruitToPlay, &U::PressSquidBtn,
                              &U::PressGrowFly, &U::PressZudBtn}) {
    (Buttons().*press)();
  }
  // 479 of 500 parts are 95.8 percent, so the way back is still open. With 480, exactly 96
  // percent, it is shut.
  EatUpTo(479);
  EXPECT_EQ(Playing(), "Umbrella_Candy");
  EXPECT_EQ(CurrentScreen(), Screen::Event);
  Buttons().ReturnToAnimal();
  EXPECT_EQ(Playing(), "Cat");

  Buttons().PressHoneyCombBtn();
  EatUpTo(480);
  Buttons().ReturnToAnimal();
  EXPECT_EQ(Playing(), "Umbrella_Candy");
}

TEST(EventLevel, OneThatASaveHoldsEatenUpEndsOnEntry) {
  // No part is left whose eating could end the level, so entering it has to. Only the candy's own
  // record may be set.
  TestGame game({.save = Idle({{"Umbrella_CandyItemsEaten", 500}})});
  Buttons().PressHoneyCombBtn();
  game.Until("SquidLevelComplete", 12s);
  EXPECT_EQ(TextOf("curFLcLevelText"), "UMBRELLA CANDY");
  EXPECT_TRUE(Vm().HoneyCombCompleted);
  EXPECT_FALSE(Vm().SquidCompleted);
}

}  // namespace
}  // namespace wrigglet
