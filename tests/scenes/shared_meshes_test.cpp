// What a whole game holds of the models' shared meshes.
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "art/models.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/preload.h"
#include "engine/draw/stage.h"
#include "scenes/next_levels.h"
#include "support/test_game.h"

namespace wrigglet {
namespace {

/// Notes how many shared meshes are held whenever a map comes up.
class MapWatch : public TestGame {
 public:
  using TestGame::TestGame;

  void StepFrame() override {
    TestGame::StepFrame();
    const Screen screen = CurrentScreen();
    // Stores the new screen and compares the old one, so a map is noted once on arrival, not in
    // every frame it stays up. The empty optional equals no screen, so the very first one counts
    // as a change.
    if (std::exchange(screen_, screen) == screen) return;
    if (screen == Screen::AnimalMap || screen == Screen::FoodMap)
      held.push_back(SharedMeshesHeld());
  }

  std::vector<std::size_t> held;

 private:
  std::optional<Screen> screen_;
};

/// Has the workers make what the preloads list, as a drawn frame would.
void MakePreloaded() {
  // The list is only a means of asking: adding a preload to it requests the meshes, and nothing is
  // drawn. The wait has to come last, or the meshes might still be in the making when a test
  // looks.
  DrawList list;
  list.Reset({}, DrawList::Patience::Later);
  for (const Drawable* drawable : Stage::Current().Drawables()) {
    if (dynamic_cast<const Preload*>(drawable) != nullptr) drawable->AddTo(list);
  }
  Job::AwaitWorkers();
}

TEST(SharedMeshes, AFoodOneTapAwayKeepsItsMeshesWhileAnotherAnimalIsChosen) {
  TestGame game({.save = PastTutorials()});
  MakePreloaded();
  // A weak pointer, since a handle kept here would hold the meshes itself and the last check could
  // not fail.
  const std::weak_ptr<const void> food = ModelPieces("foods/apple").Identity();
  ASSERT_FALSE(food.expired()) << "the first food is another";
  game.Tap("BackMainScreen");
  game.Pass(1s);
  game.Tap("Racoon");
  game.Pass(3s);
  ASSERT_EQ(CurrentScreen(), Screen::Animal);
  EXPECT_FALSE(food.expired());
}

TEST(SharedMeshes, WhatTheLevelsOneTapAwayHoldIsCountedOnceMadeAndAskingMakesNothing) {
  TestGame game({.save = PastTutorials()});
  EXPECT_EQ(NextLevelsBytes(), 0U) << "nothing is made until a frame asks";
  // Lets any work that the count might have started finish first; otherwise it could go unnoticed
  // by the check below.
  Job::AwaitWorkers();
  const Deferred<PieceMesh> food = ModelPieces("foods/apple");
  EXPECT_FALSE(food.IsMade()) << "made by counting it";

  MakePreloaded();
  ASSERT_TRUE(food.IsMade());
  const std::size_t listed = NextLevelsBytes();
  EXPECT_GE(listed, BytesOf(food.Get()) + BytesOf(RemainsMesh("foods/apple").Get()));
  EXPECT_EQ(NextLevelsBytes(), listed);
}

TEST(SharedMeshes, EveryMapOfAWholeGameHoldsAsManyAsTheFirst) {
  MapWatch game;
  PlayAll(game);
  ASSERT_GT(game.held.size(), 20U);
  // Equal counts would also come from holding nothing at all, which this rules out.
  EXPECT_GT(game.held.front(), 0U);
  for (std::size_t i = 1; i < game.held.size(); ++i) {
    EXPECT_EQ(game.held[i], game.held.front()) << "map " << i;
  }
}

}  // namespace
}  // namespace wrigglet
