/*
 * Checks which screen and object a save leads to, and what each way into a level does with stored
 * progress, colony and flies. Every test builds a game from stored values and remote settings,
 * enters levels through the buttons or the flow controller, and then reads the field, the texts
 * and the store. Levels and maggots arrive over time, so several tests switch screens halfway to
 * show that work begun for one level does not spill into the next. A few carry a closed game's
 * save into a second game, for which the first must have ended.
 */
#include "game/level/level_entry.h"

#include <optional>
#include <string>
#include <vector>

#include "game/flow_fixture.h"
#include "game/roles/features.h"

namespace wrigglet {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Lists the kinds in the order GetAll returns them, and the spawner tests compare that order too.
std::vector<MaggotType> KindsOnField() {
  std::vector<MaggotType> kinds;
  for (const auto& maggot : Ui().itemGenerationParent->GetAll<Maggot>())
    kinds.push_back(maggot->maggotType);
  return kinds;
}

TEST(FirstScreen, FollowsProgressAndTheRemoteOrder) {
  struct Case {
    StoredValues save;
    const char* remote;
    Screen screen;
    const char* object;
  };
  // Finished writes 5000 parts, more than the 604 that already complete the cat. With fruit first,
  // either a played count of 11 or eleven finished foods leads to the map, even if the stored
  // count is only 3.
  const std::vector<Case> cases{
      {{}, "{}", Screen::Animal, "Cat"},
      {{{"CatItemsEaten", 604}, {"CockroachItemsEaten", 855}}, "{}", Screen::Animal, "Racoon"},
      {Finished(kAnimalsInSceneOrder, 17), "{}", Screen::AnimalMap, ""},
      {{}, R"({"firstAnimalToPlay": "Fox"})", Screen::Animal, "Fox"},
      {Finished(kFoodsInSceneOrder, 1), R"({"IsFruitFirst": 1})", Screen::Food, "Avocado"},
      {{{"NoOfFruitsPlayed", 11}}, R"({"IsFruitFirst": 1})", Screen::AnimalMap, ""},
      {Finished(kFoodsInSceneOrder, 11, {{"NoOfFruitsPlayed", 3}}), R"({"IsFruitFirst": 1})",
       Screen::AnimalMap, ""},
  };
  for (const Case& each : cases) {
    TestGame game({.save = each.save, .remote = each.remote});
    EXPECT_EQ(CurrentScreen(), each.screen) << each.remote;
    EXPECT_EQ(Playing(), each.object) << each.remote;
  }
}

TEST(LevelEntry, SpecialMaggotsGoOnFromTheStoredProgressOfEveryKindOfLevel) {
  // The two special maggots take two parts at each entry: the cat goes from 300 to 302 and, on the
  // return from the squid, to 304. The squid goes from 100 to 102 and the apple from 50 to 52.
  TestGame game({.save = Idle({{"superMaggot", 2},
                               {"CatItemsEaten", 300},
                               {"SquidItemsEaten", 100},
                               {"AppleItemsEaten", 50}})});
  EXPECT_EQ(game.Store().GetInt("CatItemsEaten"), 302);
  Buttons().PressSquidBtn();
  EXPECT_EQ(game.Store().GetInt("SquidItemsEaten"), 102);
  Buttons().ReturnToAnimal();
  EXPECT_EQ(game.Store().GetInt("CatItemsEaten"), 304);
  Buttons().PressFruitToPlay();
  game.Wait(0.4s);
  EXPECT_EQ(game.Store().GetInt("AppleItemsEaten"), 52);
}

TEST(LevelEntry, EveryWayIntoAnAnimalUsesItsEnvironment) {
  {
    // The block ends this game before the next one is made, as both would otherwise claim the
    // current world. Six finished animals lead to environment 1, whose own colony of 3 must
    // appear.
    TestGame restart(
        {.save = Idle(Finished(kAnimalsInSceneOrder, 6, {{"currentMaggotNo1", Amount(3)}}))});
    restart.Wait(1s);
    EXPECT_EQ(restart.Store().GetInt("CurPlayedEnv"), 1);
    EXPECT_EQ(CountMaggots(), 3);
  }
  TestGame game({.save = Idle(Finished(kAnimalsInSceneOrder, 10))});
  // Finishes the eleventh animal, so the next one is reached by the way out of the reward and not
  // by a restart.
  EatEverything();
  game.Until("Collect10Xlc", 15s);
  game.Tap("Collect10Xlc");
  game.Wait(2s);
  Buttons().PressCommonBackMainBtn();
  game.Wait(0.2s);
  EXPECT_EQ(Playing(), "Snake");
  EXPECT_EQ(game.Store().GetInt("CurPlayedEnv"), 2);
}

TEST(LevelEntry, ARestartKeepsBalanceUpgradesAndEatenParts) {
  // Declared outside the block because it carries the first game's values past that game's end.
  StoredValues save;
  {
    TestGame game({.save = PastTutorials(), .remote = Calm()});
    game.Wait(1s);
    // Buys one maggot, which the colony of 2 at the end of the test includes.
    game.Tap("itemNoBtn");
    game.Wait(40s);
    save = game.Close();
  }
  const int eaten = std::get<int>(save.at("CatItemsEaten"));
  // Guards the index below, where eaten - 1 must name a real part, and makes sure the run ate
  // something at all.
  ASSERT_GT(eaten, 2);
  TestGame game({.save = save, .remote = Calm()});
  EXPECT_EQ(Data().curDecayInx, eaten);
  // Parts count from 0, so the last one eaten sits at eaten - 1 and the one at eaten is the next
  // to go.
  EXPECT_FALSE(CurrentObject()->allDecayParts[eaten - 1]->IsActive());
  EXPECT_TRUE(CurrentObject()->allDecayParts[eaten]->IsActive());
  EXPECT_EQ(game.Store().GetString("playerCurrency"),
            std::get<std::string>(save.at("playerCurrency")));
  game.Wait(1s);
  EXPECT_EQ(CountMaggots(), 2);
}

TEST(LevelEntry, TheLastRequestWinsAndLeavingGivesUpAPendingOne) {
  TestGame game({.save = Idle()});
  Buttons().BackMainScreen();
  // Still pending after 1.4 s, when nothing plays yet. The fruit request then replaces it, and the
  // single DecayObject shows that the animal did not arrive as well.
  Game().LoadGameEnv();
  game.Wait(1.4s);
  EXPECT_EQ(Playing(), "");
  Flow().LoadFruitGame();
  game.Wait(2s);
  EXPECT_EQ(Playing(), "Apple");
  EXPECT_EQ(Ui().itemGenerationParent->GetAll<DecayObject>().size(), 1U);

  // Requested and abandoned in the same moment, so after 2 s the map must be showing with nothing
  // left on the field.
  Flow().LoadGameEnvironment();
  Game().Game_MainScreen();
  game.Wait(2s);
  EXPECT_EQ(CurrentScreen(), Screen::AnimalMap);
  EXPECT_EQ(Ui().itemGenerationParent->ChildCount(), 0);
}

TEST(LevelEntry, TheStoredObjectStartsAtOnceAndIsReportedASecondLater) {
  TestGame game({.save = Idle({{"curDecayedObj", 3}, {"BatItemsEaten", 410}})});
  Flow().entry->LoadGameEnvStart();
  // Read without any step in between, so the object and its progress must be there as soon as the
  // call returns.
  EXPECT_EQ(Playing() + TextOf("curProgressText"), "Bat50%");
  EXPECT_EQ(TimesReported("StartBat"), 0);
  game.Wait(1.1s);
  EXPECT_EQ(TimesReported("StartBat"), 1);
}

TEST(LevelEntry, StartingTheGameAgainKeepsThePlayOrderAndMakesOneLevel) {
  TestGame game({.save = Idle(), .remote = R"({"firstAnimalToPlay": "Fox"})"});
  const std::vector<std::string> order = Ui().levelItemNames;
  // The game has started once already. A second start must neither shuffle the order again nor put
  // a second object beside the first.
  Game().StartGame();
  game.Wait(0.3s);
  EXPECT_EQ(Ui().levelItemNames, order);
  EXPECT_EQ(Playing(), "Fox");
  EXPECT_EQ(Ui().itemGenerationParent->GetAll<DecayObject>().size(), 1U);
}

TEST(Spawner, MakesTheColonyOneByOneAndThenItsReplacements) {
  TestGame game(
      {.save = Idle(
           {{"currentMaggotNo0", Amount(2)}, {"ReplaceRobotMag0", 1}, {"extraWizardMag0", 1}})});
  using enum MaggotType;
  // The wizard stands there before any time has passed, while the others need their turns.
  EXPECT_THAT(KindsOnField(), ElementsAre(Wizard));
  game.Wait(0.25s);
  EXPECT_THAT(KindsOnField(), ElementsAre(Wizard, Normal));
  game.Wait(0.25s);
  EXPECT_THAT(KindsOnField(), ElementsAre(Wizard, Normal, Normal, Robot));
  // The counter reads one less than the four maggots on the field.
  EXPECT_EQ(TextOf("maggotNoText"), "3");
}

TEST(Spawner, MakesTheStoredColonyAndNotOneMore) {
  for (const int colony : {14, 28, 29, 33, 56, 57}) {
    TestGame game({.save = Idle({{"currentMaggotNo0", Amount(colony)}})});
    // Allows 0.2 s for each maggot and a second to spare: 3.8 s for 14 and 12.4 s for 57. The
    // exact count then catches a missing maggot as well as a surplus one.
    game.Wait(colony * 0.2s + 1s);
    EXPECT_EQ(CountMaggots(), colony);
    EXPECT_EQ(TextOf("maggotNoText"), std::to_string(colony));
  }
}

TEST(Spawner, BelongsToTheLevelThatStartedIt) {
  TestGame game({.save = Idle({{"currentMaggotNo0", Amount(5)}, {"ReplaceSuperMag0", 1}})});
  // Leaves while the colony is still coming in. The squid level must end with 5 and the one
  // replacement, without stragglers from the cat's run.
  game.Wait(0.3s);
  Buttons().PressSquidBtn();
  game.Wait(3s);
  EXPECT_EQ(CountMaggots(), 6);

  Buttons().ReturnToAnimal();
  game.Wait(0.3s);
  Buttons().BackMainScreen();
  game.Wait(3s);
  EXPECT_EQ(Ui().itemGenerationParent->ChildCount(), 0);
}

TEST(Spawner, AMaggotBoughtWhileTheColonyArrivesIsNotMadeTwice) {
  TestGame game({.save = Idle({{"currentMaggotNo0", Amount(5)}})});
  // The button comes up before all five have arrived, so the purchase falls into the middle of the
  // run. The total must be 5 and 1, with the new one counted once.
  game.Until("itemNoBtn", 0.7s);
  game.Tap("itemNoBtn");
  game.Wait(3s);
  EXPECT_EQ(CountMaggots(), 6);
}

TEST(Spawner, NumbersFliesFromTheNewestAndForgetsOnlyTheDead) {
  // Stands in for the real fly and notes the look and number it is started with.
  struct NotedFly : Component, Fly {
    explicit NotedFly(std::vector<std::pair<int, int>>& notes) : notes(notes) {}
    void GenerateFly(int look, int number) override { notes.emplace_back(look, number); }
    std::vector<std::pair<int, int>>& notes;
  };
  // Declared before the game and so destroyed after it, because the flies hold a reference to this
  // list.
  std::vector<std::pair<int, int>> started;
  TestGame game({.save = Idle({{"TotalFlyNo", 6},
                               {"currentFlyNo", 4},
                               {"UnlockedFlyTexture", "2,4,1,0,5,3"},
                               {"Timer1", 0},
                               {"Timer2", 20},
                               {"Timer3", 30}})});
  Ui().flyHandlerPrefab = [&started](Node& root) -> Ref<Fly> {
    return root.Add<NotedFly>(started);
  };
  Flow().LoadGameFromFlyEnv();
  game.Wait(0.5s);
  Buttons().BackMainScreen();
  game.Wait(1s);

  // Numbers index the unlocked looks from the end: entry 5 of "2,4,1,0,5,3" is 3 and entry 4 is 5.
  EXPECT_THAT(started, ElementsAre(Pair(3, 5), Pair(5, 4)));
  // The timer that had run down to 0 loses its key, while the two with time left keep theirs.
  EXPECT_FALSE(game.Store().HasKey("Timer1"));
  EXPECT_EQ(game.Store().GetInt("Timer2"), 20);
  EXPECT_EQ(game.Store().GetInt("Timer3"), 30);
}

TEST(Tutorial, TakesThreeTapsOnTheNumberUpgradeAndThenBringsTheBoosts) {
  TestGame game;
  game.Wait(0.6s);
  for (int step = 0; step < 3; ++step) {
    ASSERT_TRUE(Ui().tutorialObj->IsActive()) << step;
    EXPECT_FALSE(CanTap("speedBtn") || CanTap("doubleProfit"));
    // Must have no effect during the tutorial, otherwise the tap on the next line would not find
    // its button.
    Buttons().BackMainScreen();
    game.Tap("itemNoBtn");
    EXPECT_FALSE(Ui().tutorialObj->IsActive());
    game.Wait(1.1s);
  }
  EXPECT_FALSE(Ui().tutorialObj->IsActive());
  EXPECT_TRUE(CanTap("speedBtn") && CanTap("doubleProfit") && CanTap("doubleSpeed"));
  EXPECT_EQ(game.Store().GetInt("isRvTutorialOver"), 1);
}

}  // namespace
}  // namespace wrigglet
