/*
 * Runs the whole game from a prepared save and checks what the map screens show and which level,
 * if any, they lead to. Finished and Idle build the save, TestGame starts from it, and the tests
 * then press buttons or tap tiles through the fixture's helpers. Results are read from the live
 * tiles, from CurrentScreen and from Playing, which is empty while no level is running. Entering a
 * level and dropping an animal both take time, so the waits between an action and its check are
 * part of what is tested.
 */
#include <vector>

#include "engine/draw/particle_system.h"
#include "game/flow_fixture.h"
#include "game/map/organism_click_handler.h"

namespace wrigglet {
namespace {

OrganismClickHandler& Tile(int animal) { return *Ui().mainScreenOrganisms.at(animal); }

TEST(WorldMap, OpensAnEnvironmentAndDropsItsFirstAnimalIn) {
  // Five finished animals are tiles 0 to 4, so EatEverything finishes tile 5, the last of
  // environment 0, and tile 6 is the first of the next one.
  TestGame game({.save = Idle(Finished(kAnimalsInSceneOrder, 5))});
  // Read before the drop begins, since this is the resting place that the animal must come back
  // to.
  const Vec3 place = Tile(6).GetNode().LocalPosition();
  EatEverything();
  game.Until("Collect10Xlc", 12s);
  game.Tap("Collect10Xlc");
  game.Wait(1.7s);

  EXPECT_GT(Tile(6).GetNode().LocalPosition().z, place.z + 5);
  // Its sign waits for it to land, rather than slide across the others.
  const Ref<Node> sign = Tile(6).levelStartObjects.at(1);
  EXPECT_FALSE(sign->IsActive());
  EXPECT_TRUE(Tile(5).levelCompletedObjects.at(1)->IsActive());
  EXPECT_FALSE(Ui().cloudEnv[1]->IsActiveSelf());
  EXPECT_TRUE(Ui().cloudEnv[2]->IsActiveSelf());
  EXPECT_TRUE(Tile(10).GetNode().IsActiveSelf());
  EXPECT_FALSE(Tile(11).GetNode().IsActiveSelf());
  EXPECT_TRUE(Tile(7).vipIcon->IsActiveSelf());
  EXPECT_FALSE(Tile(6).vipIcon->IsActiveSelf() || Tile(5).rippleEffect->IsActiveSelf());

  // Showing the map again in mid-drop must not leave the animal in the air.
  Game().ShowMain();
  game.Wait(1s);
  EXPECT_LT(glm::distance(Tile(6).GetNode().LocalPosition(), place), 0.001F);
  EXPECT_TRUE(sign->IsActive());
  EXPECT_LT(
      glm::distance(Ui().rippleEffectPrefab->GetNode().Position(), Tile(6).GetNode().Position()),
      0.05F);
}

TEST(WorldMap, ATapEntersOnlyAnUnfinishedAnimalOfAnOpenEnvironment) {
  TestGame game({.save = Idle(Finished(kAnimalsInSceneOrder, 1))});
  Buttons().BackMainScreen();
  // Tile 0 is already finished and tile 6 lies in an environment that is still closed, so neither
  // may lead anywhere.
  Tile(0).Tap();
  Tile(6).Tap();
  game.Wait(2s);
  EXPECT_EQ(CurrentScreen(), Screen::AnimalMap);

  Tile(3).Tap();
  // The second tap comes while tile 3 is being entered. It must neither replace that choice nor
  // store an unlock for the Rat.
  Tile(4).Tap();
  game.Wait(1.4s);
  EXPECT_EQ(Playing(), "");
  game.Wait(0.2s);
  EXPECT_EQ(Playing(), "Bat");
  EXPECT_EQ(game.Store().GetInt("BatIsUnlocked"), 1);
  EXPECT_FALSE(game.Store().HasKey("RatIsUnlocked"));
}

TEST(WorldMap, InTheTutorialOnlyTheFirstAnimalAnswers) {
  for (const bool isCatFinished : {false, true}) {
    SCOPED_TRACE(isCatFinished);
    StoredValues save{{"RacoonIsUnlocked", 1}};
    if (isCatFinished) save = Finished(kAnimalsInSceneOrder, 1, save);
    TestGame game({.save = save, .remote = R"({"IsFruitFirst": -1})"});
    game.Wait(1.1s);
    EXPECT_TRUE(Ui().objTutorial[isCatFinished ? 1 : 0]->IsActive());
    Tile(1).Tap();
    Tile(2).Tap();
    game.Wait(2s);
    EXPECT_EQ(CurrentScreen(), Screen::AnimalMap);
    EXPECT_EQ(Playing(), "");

    // A finished Cat cannot be entered again, so in that case even the first tile leads nowhere.
    Tile(0).Tap();
    game.Wait(2s);
    EXPECT_EQ(Playing(), isCatFinished ? "" : "Cat");
  }
}

TEST(WorldMap, TilesFollowThePlayOrder) {
  TestGame game({.remote = R"({"firstAnimalToPlay": "Fox"})"});
  EXPECT_EQ(Ui().levelItemNames[0] + Ui().levelItemNames[6], "FoxDuck");
  EXPECT_EQ(Tile(0).envNo, 0);
  EXPECT_EQ(Tile(6).envNo, 1);
  EXPECT_EQ(Tile(12).index, 12);
}

TEST(WorldMap, TheBackButtonGoesToTheFirstUnfinishedAnimal) {
  // Two are finished, and the third in order is one of them.
  TestGame game({.save = Idle({{"CatItemsEaten", 604}, {"CockroachItemsEaten", 855}})});
  Buttons().BackMainScreen();
  // Index 2 is the finished Cockroach. The search must not go on from there, or it would miss the
  // Racoon at index 1.
  Vm().CurPlayedLevel = 2;
  Buttons().PressCommonBackMainBtn();
  game.Wait(0.2s);
  EXPECT_EQ(Playing(), "Racoon");
}

TEST(WorldMap, TheBackButtonGoesToTheFirstUnfinishedFood) {
  // The last food played differs between the runs, but the answer must not: Apple is the first
  // unfinished one both times.
  for (const int lastPlayed : {1, 11}) {
    TestGame game({.save = Idle({{"AvocadoItemsEaten", 5000},
                                 {"NoOfFruitsPlayed", 1},
                                 {"CurFruitsPlayed", lastPlayed},
                                 {"HamburgerItemsEaten", 5000}})});
    Buttons().BackMainScreen();
    Buttons().PressFruitMainBtn();
    Buttons().PressFruitBackBtn();
    game.Wait(0.2s);
    EXPECT_EQ(Playing(), "Apple");
  }
}

TEST(WorldMap, WithEveryFoodFinishedNoneIsEntered) {
  TestGame game({.save = Idle(Finished(kFoodsInSceneOrder, 11, {{"CurFruitsPlayed", 11}}))});
  Buttons().PressFruitToPlay();
  Buttons().PressFruitBackBtn();
  game.Wait(1s);
  EXPECT_EQ(CurrentScreen(), Screen::FoodMap);
  EXPECT_TRUE(Ui().moreScreen->IsActiveSelf());
}

}  // namespace
}  // namespace wrigglet
