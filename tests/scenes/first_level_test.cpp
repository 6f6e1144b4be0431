/*
 * Checks that what is worked out ahead of the game scene agrees with what the scene then shows.
 * GuessFirstLevel() is compared with OpenedOn(), which reads the object and the backdrop from the
 * running game, for several saves and remote settings. BackdropMeshes() is likewise compared with
 * the meshes of the backdrop once it is shown.
 */
#include <algorithm>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "engine/draw/mesh_renderer.h"
#include "game/ui_data.h"
#include "scenes/backdrops.h"
#include "scenes/level_objects.h"
#include "support/test_game.h"

namespace wrigglet {
namespace {

/// What the game scene did open on.
std::optional<FirstLevel> OpenedOn() {
  const Ref<LevelObject>& level = GameData::Instance().curBaseDecay;
  if (!level) return std::nullopt;
  const auto& backdrops = Ui().environment;
  // If no backdrop is active, the index becomes the number of backdrops, which is no valid one, so
  // the comparison fails instead of reading past the end.
  const auto shown =
      std::ranges::find_if(backdrops, [](const auto& node) { return node->IsActiveSelf(); });
  return FirstLevel{
      level->IsFood() ? ModelNameOf(level->fruitType) : ModelNameOf(level->animalType),
      static_cast<int>(shown - backdrops.begin())};
}

// Uses the same keys as the single entries below, such as CatItemsEaten, with one for each animal
// in the scene's order.
StoredValues EveryAnimalEaten() {
  StoredValues save;
  for (const AnimalType kind : kAnimalsInSceneOrder) {
    save.emplace(std::string(NameOf(kind)) + "ItemsEaten", 10000);
  }
  return save;
}

TEST(FirstLevel, TheGuessBeforeTheSceneIsWhatTheSceneOpensOn) {
  const struct {
    const char* what;
    GameSetup setup;
  } cases[] = {
      {"a new player", {}},
      {"the cat eaten", {.save = PastTutorials({{"CatItemsEaten", 604}})}},
      {"another first animal", {.remote = R"({"firstAnimalToPlay": "Fox"})"}},
      {"foods first", {.remote = R"({"IsFruitFirst": 1})"}},
      {"foods first, the apple eaten",
       {.save = PastTutorials({{"AppleItemsEaten", 420}, {"NoOfFruitsPlayed", 1}}),
        .remote = R"({"IsFruitFirst": 1})"}},
      {"every animal eaten", {.save = PastTutorials(EveryAnimalEaten())}},
  };
  for (const auto& [what, setup] : cases) {
    const TestGame game(setup);
    // The guess has to be made while this game is alive, so that both sides see the same save and
    // settings.
    EXPECT_EQ(GuessFirstLevel(), OpenedOn()) << what;
  }
}

TEST(FirstLevel, ABackdropListsEveryMeshThatItShows) {
  TestWorld world;
  for (int index = 0; index < kBackdropCount; ++index) {
    const std::vector<Deferred<Mesh>> listed = BackdropMeshes(index);
    Node& backdrop = BuildBackdrop(world->Scene(), index);
    backdrop.Show();
    for (const Ref<MeshRenderer>& shown : backdrop.GetAll<MeshRenderer>(true)) {
      // Works in one direction: a mesh on show must be listed, while a listed mesh that is not
      // shown passes.
      EXPECT_TRUE(std::ranges::count(listed, shown->mesh) > 0)
          << shown->GetNode().name << " of backdrop " << index;
    }
  }
}

}  // namespace
}  // namespace wrigglet
