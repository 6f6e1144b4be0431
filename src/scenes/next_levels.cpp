#include "scenes/next_levels.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "art/models.h"
#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/draw/preload.h"
#include "game/level/levels.h"
#include "scenes/creatures/maggot_templates.h"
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
Deferred<bool> MeshesOf(const std::string& model) {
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
      if (level) {
        Add(MeshesOf(level->IsFood() ? ModelNameOf(level->fruitType)
                                     : ModelNameOf(level->animalType)));
      }
    }
  }

  NextLevels listed_;
};

/// What the game scene will open on, and its meshes.
struct FirstScreen {
  std::optional<std::optional<FirstLevel>> level;
  std::vector<Deferred<Mesh>> backdrop;
  Deferred<bool> meshes;
};

}  // namespace

bool MakeFirstScreen() {
  auto& first = World::Current().Service<FirstScreen>();
  const std::optional<FirstLevel> level = GuessFirstLevel();
  if (first.level != level) {
    first.level = level;
    first.meshes = level ? MeshesOf(level->model) : Deferred<bool>::Of(true);
    first.backdrop = level ? BackdropMeshes(level->backdrop) : std::vector<Deferred<Mesh>>{};
  }
  // Each is asked for, whether or not those before are made.
  bool made = first.meshes.TryGet() != nullptr;
  for (const Deferred<Mesh>& mesh : first.backdrop) made = mesh.TryGet() != nullptr && made;
  return WorkerModel(MaggotType::Normal).TryGet() != nullptr && made;
}

void PreloadNextLevels(Node& root) { root.AddChild("nextLevels").Add<NextLevelsPreload>(); }

}  // namespace wrigglet
