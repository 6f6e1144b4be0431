#include "scenes/next_levels.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "art/models.h"
#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/draw/preload.h"
#include "game/level/levels.h"
#include "scenes/level_objects.h"

namespace wrigglet {
namespace {

/// The animal and the food that the player is at or has just chosen, and the two event levels.
/// Where all of a sort are finished, it is empty.
using NextLevels = std::array<Ref<LevelObject>, 4>;

NextLevels FindNextLevels() {
  const auto& vm = VariableManager::Instance();
  const GameData& data = GameData::Instance();
  const auto from = [](const Levels& levels, int preferred) {
    const std::optional<int> index = UnfinishedFrom(levels, preferred);
    return index ? levels[*index] : nullptr;
  };
  return {from(data.baseDecayObjHandler, vm.CurPlayedLevel),
          from(data.fruitDecayObjHandler, vm.CurFruitsPlayed), from(data.tleDecayObjHandler, 0),
          from(data.tleDecayObjHandler, 1)};
}

/// Even reading the model and laying out its pieces is left to a worker.
Deferred<bool> MeshesOf(const LevelObject& level) {
  const std::string model =
      level.IsFood() ? ModelNameOf(level.fruitType) : ModelNameOf(level.animalType);
  return Deferred<bool>([model] {
    ModelPieces(model).Get();
    RemainsMesh(model).Get();
    for (const ModelPart& part : LoadModel(model).parts) PartMesh(model, part.name).Get();
    return true;
  });
}

class NextLevelsPreload : public Preload {
 private:
  void Update() override {
    const NextLevels next = FindNextLevels();
    if (std::exchange(listed_, next) == next) return;
    Clear();
    for (const Ref<LevelObject>& level : next) {
      if (level) Add(MeshesOf(*level));
    }
  }

  NextLevels listed_;
};

}  // namespace

void PreloadNextLevels(Node& root) { root.AddChild("nextLevels").Add<NextLevelsPreload>(); }

}  // namespace wrigglet
