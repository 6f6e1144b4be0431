/*
 * Starts simulated games on the animal or food map, taps and drags on them, and checks which tiles
 * can be reached, where they stand on the screen and which level opens. Every test builds its save
 * and remote settings with `OnMap` and hands them to a `TestGame`. Results are then read from the
 * running game's shared state through `Ui()`, `GameData::Instance()` and
 * `VariableManager::Instance()`. The helpers take no game of their own, so a game must be running
 * before they are called.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/audio/audio.h"
#include "engine/draw/camera.h"
#include "engine/draw/graphics.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/renderer.h"
#include "engine/input/input.h"
#include "game/game_controller.h"
#include "game/map/organism_click_handler.h"
#include "game/ui_data.h"
#include "scenes/map/geography.h"
#include "support/test_game.h"

namespace wrigglet {
namespace {

// Stored as the count of items eaten, this makes an animal or a food count as finished.
constexpr int kAllEaten = 1000;
// Shapes of 9:16, 3:7 and 3:4, so that the view is tried both taller and wider than the first one.
constexpr Vec2 kScreens[]{{540, 960}, {540, 1260}, {720, 960}};

/// Starts on the animal map, with the first animals finished and the next one unlocked.
GameSetup OnMap(int finished, StoredValues more = {}, const std::string& moreRemote = "") {
  // Runs one place past the finished ones: with `finished` 1, places 0 and 1 are unlocked but only
  // place 0 has its items eaten. The second bound lets a caller pass `kMapPlaces` itself, when
  // everything is finished and there is no next animal to unlock.
  for (int i = 0; i <= finished && i < kMapPlaces; ++i) {
    const std::string name(NameOf(kAnimalsInSceneOrder.at(i)));
    more.emplace(name + "IsUnlocked", 1);
    if (i < finished) more.emplace(name + "ItemsEaten", kAllEaten);
  }
  // `moreRemote` is pasted in behind the first JSON entry, so unless empty it has to begin with a
  // comma.
  return {.save = PastTutorials(std::move(more)),
          .remote = R"({"IsFruitFirst": -1)" + moreRemote + "}"};
}

// Empty while no level is loaded, which lets a test state that a tap opened nothing.
std::string_view Playing() {
  const Ref<LevelObject> level = GameData::Instance().curBaseDecay;
  return level ? level->KindName() : "";
}

// Scrolling moves the camera's parent, not the camera within it, so the parent's z tells how far
// the map has gone.
float ViewZ() { return Ui().mainScreenCam->GetNode().Parent()->Position().z; }
// In pixels with y growing upwards, whereas `Drag` takes fractions of the screen with y growing
// downwards.
Vec2 OnScreen(NodeArg node) { return Ui().mainScreenCam->WorldToScreenPoint(node->Position()); }

// Goes by what can be tapped in the present view, so the answer changes with scrolling. Names keep
// the order of the tiles, which some tests compare as well.
template <class Tiles>
std::vector<std::string> Reachable(const Tiles& tiles) {
  std::vector<std::string> names;
  for (const auto& tile : tiles) {
    if (CanTap(tile->GetNode().name)) names.push_back(tile->GetNode().name);
  }
  return names;
}

TEST(AnimalMap, ShowsTheNextAnimalAndReachesEveryOpenOneOnEveryScreen) {
  // Environments open as a whole: with 0 or 5 finished 6 animals are open, the sixth raises that
  // to 11, and the eleventh to 17.
  const std::pair<int, int> finishedAndOpen[]{{0, 6}, {5, 6}, {6, 11}, {11, 17}, {16, 17}};
  for (const Vec2 screen : kScreens) {
    for (const auto& [finished, open] : finishedAndOpen) {
      SCOPED_TRACE(testing::Message()
                   << finished << " finished at " << screen.x << 'x' << screen.y);
      GameSetup setup = OnMap(finished);
      setup.screen = screen;
      TestGame game(setup);
      game.Wait(0.6s);
      // Places count from zero, so the number of finished animals is also the index of the next
      // one.
      Node& next = Ui().mainScreenOrganisms.at(finished)->GetNode();
      EXPECT_EQ(next.Position().y, 0);
      EXPECT_NEAR(OnScreen(next).y / screen.y, 0.5F, 0.33F);
      EXPECT_LT(glm::distance(Ui().rippleEffectPrefab->GetNode().Position(), next.Position()),
                0.1F);

      std::set<std::string> seen;
      // Five drags one way and five back sweep the map. Tiles are gathered before each drag, so
      // the starting view counts too, and the set drops those seen twice.
      for (const float way : {1, 1, 1, 1, 1, -1, -1, -1, -1, -1}) {
        for (const std::string& name : Reachable(Ui().mainScreenOrganisms)) seen.insert(name);
        game.Drag({0.5F, 0.5F + 0.2F * way}, {0.5F, 0.5F - 0.2F * way}, 0.2s);
      }
      EXPECT_EQ(std::ssize(seen), open);
      // Two clouds are expected with 6 open, one with 11 and none with 17; in the last two cases
      // the comparison itself gives the 1 or 0.
      EXPECT_EQ(std::ranges::count_if(Ui().cloudEnv, [](auto cloud) { return cloud->IsActive(); }),
                open == 6 ? 2 : open == 11);
    }
  }
}

TEST(AnimalMap, PlacesAndEnvironmentsFollowThePlayOrder) {
  // The remote setting moves Elephant to the front, and the others are expected to close up behind
  // it.
  TestGame game(OnMap(0, {}, R"(, "firstAnimalToPlay": "Elephant")"));
  const std::vector<std::string> meadow{"Elephant", "Cat", "Racoon", "Cockroach", "Bat", "Rat"};
  EXPECT_EQ(Reachable(Ui().mainScreenOrganisms), meadow);
  // The map lies flat in the world, so a place's y is the tile's z.
  EXPECT_EQ(Ui().mainScreenOrganisms.front()->GetNode().Position().z, PlaceOnMap(0).y);
  game.Tap("Elephant");
  game.Wait(2s);
  EXPECT_EQ(Playing(), "Elephant");
  EXPECT_EQ(VariableManager::Instance().CurPlayedEnv, 0);
}

TEST(AnimalMap, TellsFinishedOpenAndLockedApartAndZoomsIntoALockedAnimal) {
  TestGame game(OnMap(1));
  game.Wait(1s);
  const auto& tiles = Ui().mainScreenOrganisms;
  // Tile 0 is finished, tile 1 is open and tile 2 is locked. A locked tile shows the same start
  // objects as an open one, and only the VIP icon tells them apart.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tiles[i]->levelCompletedObjects.front()->IsActive(), i == 0);
    EXPECT_EQ(tiles[i]->levelStartObjects.front()->IsActive(), i != 0);
    EXPECT_EQ(tiles[i]->vipIcon->IsActive(), i == 2);
  }
  game.Tap("Cat");
  EXPECT_TRUE(GameData::Instance().isMainScreen);
  EXPECT_EQ(game->Service<Audio>().TimesPlayed("button"), 0);

  game.Tap("Bat");
  // Stops while the zoom is close in on the tile but the level has yet to take over; the further
  // half second lets it load.
  game.Wait(1.4s);
  EXPECT_NEAR(Ui().mainScreenCam->orthographicSize, 3, 0.1F);
  EXPECT_LT(glm::distance(OnScreen(tiles[3]), game->screen / 2.0F), 5);
  game.Wait(0.5s);
  EXPECT_EQ(Playing(), "Bat");
  game.Tap("BackMainScreen");
  EXPECT_FALSE(tiles[3]->vipIcon->IsActive());
  EXPECT_EQ(Ui().mainScreenCam->orthographicSize, 7.7F);
}

TEST(AnimalMap, FollowsADragThatStartsOnAnAnimalWithoutEnteringIt) {
  TestGame game(OnMap(8));
  game.Wait(1s);
  Node& crab = Ui().mainScreenOrganisms.at(8)->GetNode();
  const Vec2 before = OnScreen(crab);
  // Turns the upward pixel position into the downward fraction that `Drag` expects.
  const Vec2 finger{before.x / game->screen.x, 1 - before.y / game->screen.y};
  game.Drag(finger, finger + Vec2(0, 0.25F), 0.25s);
  EXPECT_NEAR(before.y - OnScreen(crab).y, 0.25F * game->screen.y, 2);
  EXPECT_TRUE(GameData::Instance().isMainScreen);
}

TEST(AnimalMap, ScrollsAsFarAtAnyFrameRate) {
  for (const int framesASecond : {20, 144}) {
    TestGame game(OnMap(8));
    Node& crab = Ui().mainScreenOrganisms.at(8)->GetNode();
    game.Wait(1s);
    const float before = OnScreen(crab).y;
    // 300 pixels in a tenth of a second, which is beyond the dead zone in every frame.
    const int frames = framesASecond / 10;
    for (int frame = 0; frame <= frames; ++frame) {
      // Multiplying before dividing makes the last position exactly 400 at either rate: 20 frames
      // a second give 700, 550, 400, and 144 give 14 smaller moves.
      const Vec2 finger{5, 700 - 300 * frame / frames};
      Input::Current().Feed(
          {frame == 0 ? PointerEvent::Kind::Down : PointerEvent::Kind::Move, finger});
      game->Step(1.0F / static_cast<float>(framesASecond));
    }
    EXPECT_NEAR(before - OnScreen(crab).y, 300, 2) << framesASecond;
  }
}

TEST(AnimalMap, StaysPutInTheFirstEnvironmentUnderASlowDragAndOnTheFoodMap) {
  // Any change of z at all counts as scrolling. The finger covers a quarter of the screen each
  // time, so only `time` sets its speed.
  const auto scrolls = [](int finished, Seconds time, bool isOnFoods) {
    TestGame game(OnMap(finished));
    if (isOnFoods) game.Tap("fruitMainBtn");
    const float before = ViewZ();
    game.Drag({0.02F, 0.25F}, {0.02F, 0.5F}, time);
    return ViewZ() != before;
  };
  EXPECT_TRUE(scrolls(6, 0.3s, false));
  EXPECT_FALSE(scrolls(6, 0.5s, false));
  EXPECT_FALSE(scrolls(5, 0.3s, false));
  EXPECT_FALSE(scrolls(6, 0.3s, true));
}

TEST(Maps, BackButtonsNeverLoadAFinishedLevel) {
  // Played out of order, so that neither the count of finished levels nor the last is a safe guess.
  TestGame game(OnMap(1, {{"CockroachItemsEaten", kAllEaten},
                          {"AppleItemsEaten", kAllEaten},
                          {"GrapeItemsEaten", kAllEaten},
                          {"HamburgerItemsEaten", kAllEaten}}));
  auto& vm = VariableManager::Instance();
  // Points the saved place at 2 although Racoon is the first animal left unfinished; the button
  // has to find Racoon regardless.
  vm.CurPlayedLevel = 2;
  game.Tap("animalMainBackBtn");
  game.Wait(0.5s);
  EXPECT_EQ(Playing(), "Racoon");

  // Both stored numbers must lead to Avocado, so the button can't simply be following them.
  for (const int stale : {2, 11}) {
    Game().Game_MainFromFruitScreen();
    vm.CurFruitsPlayed = stale;
    game.Tap("fruitMainBackBtn");
    game.Wait(0.5s);
    EXPECT_EQ(Playing(), "Avocado");
  }
}

TEST(Maps, TheNoticeOfMoreToComeLeavesTheWayToTheFoodsOpen) {
  TestGame game(OnMap(kMapPlaces));
  EXPECT_NE(TextOf("moreText"), "");
  EXPECT_FALSE(CanTap("animalMainBackBtn"));
  game.Tap("fruitMainBtn");
  EXPECT_EQ(TextOf("moreText"), "");
  game.Tap("Apple");
  game.Wait(0.5s);
  EXPECT_EQ(Playing(), "Apple");
}

TEST(FoodMap, ServesExactlyTheOrderedFoodsWithinReach) {
  for (const std::size_t count : {1, 2, 3, 6, 7, 11}) {
    std::vector<std::string> menu;
    std::string order;
    // Takes the foods from the back of the scene order, so a map that ignored the remote order
    // would show. `menu` is also the expected result.
    for (auto food = kFoodsInSceneOrder.rbegin(); menu.size() < count; ++food) {
      menu.emplace_back(NameOf(*food));
      order += (order.empty() ? "" : ",") + menu.back();
    }
    TestGame game(OnMap(0, {}, R"(, "FoodItemOrder": ")" + order + '"'));
    game.Tap("fruitMainBtn");
    EXPECT_EQ(Ui().fruitMainScreen->GetAll<MapTile>().size(), count);
    EXPECT_EQ(Reachable(Ui().fruitClickHandler), menu);
    for (const Ref<MapTile>& tile : Ui().fruitClickHandler)
      EXPECT_NEAR(OnScreen(tile).y / game->screen.y, 0.52F, 0.3F) << order;
    game.Tap(menu.back());
    game.Wait(0.5s);
    EXPECT_EQ(Playing(), menu.back());
  }
}

TEST(FoodMap, ATapUnlocksAFoodButNotAFinishedOneNorAnyButTheFirstInTheTutorial) {
  struct Case {
    int isTutorialOver;
    std::string food;
    bool isEntered;
  };
  // Pear opens by a tap once the tutorial is over, Grape is already finished, and during the
  // tutorial Apple opens but Pear doesn't.
  const Case cases[]{
      {1, "Pear", true}, {1, "Grape", false}, {0, "Pear", false}, {0, "Apple", true}};
  for (const Case& tap : cases) {
    SCOPED_TRACE(tap.food);
    TestGame game(
        OnMap(0, {{"isTutorialOver", tap.isTutorialOver}, {"GrapeItemsEaten", kAllEaten}}));
    game.Tap("fruitMainBtn");
    game.Tap(tap.food);
    game.Wait(0.3s);
    EXPECT_EQ(Playing(), tap.isEntered ? tap.food : "");
    // The tap that opened the food map accounts for one button sound; only a food that is entered
    // adds a second.
    EXPECT_EQ(game->Service<Audio>().TimesPlayed("button"), tap.isEntered ? 2 : 1);
    EXPECT_EQ(GameData::Instance().fruitDecayObjHandler.at(4)->IsUnlocked(), Playing() == "Pear");
  }
}

TEST(Maps, FillTheTallestAndWidestScreensWithFewTriangles) {
  const Graphics graphics({.visible = false});
  Renderer renderer;
  TestGame game(OnMap(6));
  game.Wait(1s);
  // With a black background, a pixel that nothing covers reads as pure black and is counted as a
  // gap.
  Ui().mainScreenCam->background = Color(0);
  const auto expectFilled = [&](std::string_view view) {
    // The 3:7 and 3:4 shapes again, but small, so that going through every pixel stays cheap.
    for (const glm::ivec2 size : {glm::ivec2(45, 105), glm::ivec2(60, 80)}) {
      game->screen = size;
      const Pixels shot = renderer.Screenshot(size);
      int gaps = 0;
      for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) gaps += Vec3(shot.At(x, y)) == Vec3(0) ? 1 : 0;
      }
      EXPECT_EQ(gaps, 0) << view;
      EXPECT_LT(renderer.Counts().triangles, 90'000) << view;
    }
    // Puts the ordinary screen back, since the drags and taps between the views are made on it.
    game->screen = {540, 960};
  };
  expectFilled("bay");
  game.Drag({0.02F, 0.8F}, {0.02F, 0.05F}, 0.2s);
  expectFilled("start");
  for (int drag = 0; drag < 3; ++drag) game.Drag({0.02F, 0.05F}, {0.02F, 0.8F}, 0.2s);
  expectFilled("end");
  game.Tap("fruitMainBtn");
  expectFilled("foods");
}

}  // namespace
}  // namespace wrigglet
