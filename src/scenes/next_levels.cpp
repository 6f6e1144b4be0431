#include "scenes/next_levels.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "art/icons.h"
#include "art/models.h"
#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/base/assets.h"
#include "engine/draw/preload.h"
#include "game/level/event_levels.h"
#include "game/level/levels.h"
#include "scenes/creatures/maggot_templates.h"
#include "scenes/level_objects.h"

namespace wrigglet {
namespace {

/// A level, and the backdrop that it lies on.
struct NextLevel {
  Ref<LevelObject> level;
  int backdrop = 0;

  bool operator==(const NextLevel&) const = default;
};

/// The animal and the food that the player is at or has just chosen, and the two event levels.
/// Where all of a sort are finished, it is empty.
using NextLevels = std::array<NextLevel, 4>;
/// An animal is chosen on the map, which zooms in on it before its level begins: long enough to
/// mesh it, but not in the background.
constexpr std::size_t kChosenAnimal = 0;

int BackdropOfEvent(int index) {
  return (*std::ranges::find(kEventLevels, index, &EventLevel::index))->backdrop;
}

NextLevels FindNextLevels() {
  const auto& vm = VariableManager::Instance();
  const GameData& data = GameData::Instance();
  const auto from = [](const Levels& levels, int preferred, int (*backdropOf)(int index)) {
    const std::optional<int> index = UnfinishedFrom(levels, preferred);
    if (!index) return NextLevel{};
    return NextLevel{levels[*index], backdropOf(*index)};
  };
  // An animal lies on the backdrop of its place in the play order.
  const auto animal = [](int index) { return index; };
  const auto food = [](int /*index*/) { return kFoodBackdrop; };
  return {from(data.baseDecayObjHandler, vm.CurPlayedLevel, animal),
          from(data.fruitDecayObjHandler, vm.CurFruitsPlayed, food),
          from(data.tleDecayObjHandler, 0, BackdropOfEvent),
          from(data.tleDecayObjHandler, 1, BackdropOfEvent)};
}

std::string ModelOf(const LevelObject& level) {
  return level.IsFood() ? ModelNameOf(level.fruitType) : ModelNameOf(level.animalType);
}

/// What a level's object is drawn with. Holding them keeps them.
struct LevelMeshes {
  Deferred<PieceMesh> pieces;
  Deferred<Mesh> remains;
  std::vector<Deferred<Mesh>> parts;
};

/// Each of them, made or not.
LevelMeshes AssetsOf(const std::string& model) {
  LevelMeshes meshes{.pieces = ModelPieces(model), .remains = RemainsMesh(model)};
  for (const ModelPart& part : LoadModel(model).parts) {
    meshes.parts.push_back(PartMesh(model, part.name));
  }
  return meshes;
}

/// Even reading the model and laying out its pieces is left to a worker.
Deferred<LevelMeshes> MeshesOf(const std::string& model) {
  return Deferred<LevelMeshes>([model] {
    LevelMeshes meshes = AssetsOf(model);
    meshes.pieces.Get();
    meshes.remains.Get();
    for (const Deferred<Mesh>& part : meshes.parts) part.Get();
    return meshes;
  });
}

/// What the game scene will open on, and its meshes.
struct FirstScreen {
  std::optional<std::optional<FirstLevel>> level;
  std::vector<Deferred<Mesh>> backdrop;
  Deferred<LevelMeshes> meshes;
};

class NextLevelsPreload : public Preload {
 private:
  void Update() override {
    // Once the first screen is built it holds what it shows; letting go sooner would have that
    // made again while the level's first frame waits.
    const GameData& data = GameData::Instance();
    if (!built_ && (data.isMainScreen || data.curBaseDecay)) {
      World::Current().Service<FirstScreen>() = {};
      built_ = true;
    }
    const NextLevels next = FindNextLevels();
    if (std::exchange(next_, next) == next) return;
    // What stays on the list is held throughout: let go of for a moment, it would be made again,
    // and the tap that it was made for could come before it is.
    std::vector<Listed> listed;
    for (std::size_t i = 0; i < next.size(); ++i) {
      const auto& [level, backdrop] = next[i];
      if (!level) continue;
      std::string model = ModelOf(*level);
      const auto kept = std::ranges::find(listed_, model, &Listed::model);
      Deferred<LevelMeshes> meshes = kept != listed_.end() ? kept->meshes : MeshesOf(model);
      listed.push_back({.model = std::move(model),
                        .meshes = std::move(meshes),
                        .backdrop = BackdropMeshes(backdrop),
                        .soon = i == kChosenAnimal});
    }
    Clear();
    for (const Listed& level : listed) {
      const auto add = [&](auto asset) {
        level.soon ? AddSoon(std::move(asset)) : Add(std::move(asset));
      };
      add(level.meshes);
      for (const Deferred<Mesh>& mesh : level.backdrop) add(mesh);
    }
    listed_ = std::move(listed);
  }

  /// A level on the list, and what it is drawn with.
  struct Listed {
    std::string model;
    Deferred<LevelMeshes> meshes;
    std::vector<Deferred<Mesh>> backdrop;
    bool soon = false;
  };

  NextLevels next_;
  std::vector<Listed> listed_;
  bool built_ = false;
};

/// The interface's first frame draws its icons, which are quick to make on the workers.
bool MakeIcons() {
  constexpr std::string_view kFolder = "icons/";
  constexpr std::string_view kKind = ".svg";
  bool made = true;
  for (const std::string& file : ListAssets(kFolder.substr(0, kFolder.size() - 1))) {
    if (!file.starts_with(kFolder) || !file.ends_with(kKind)) continue;
    const std::string_view name =
        std::string_view(file).substr(kFolder.size(), file.size() - kFolder.size() - kKind.size());
    made = Icon(name).MakeSoon() && made;
  }
  return made;
}

}  // namespace

bool MakeFirstScreen() {
  auto& first = World::Current().Service<FirstScreen>();
  const std::optional<FirstLevel> level = GuessFirstLevel();
  if (first.level != level) {
    first.level = level;
    first.meshes = level ? MeshesOf(level->model) : Deferred<LevelMeshes>::Of({});
    first.backdrop = level ? BackdropMeshes(level->backdrop) : std::vector<Deferred<Mesh>>{};
  }
  // Each is asked for, whether or not those before are made.
  bool made = first.meshes.TryGet() != nullptr;
  for (const Deferred<Mesh>& mesh : first.backdrop) made = mesh.TryGet() != nullptr && made;
  made = MakeIcons() && made;
  return WorkerModel(MaggotType::Normal).TryGet() != nullptr && made;
}

std::size_t NextLevelsBytes() {
  std::set<const void*> counted;
  std::size_t bytes = 0;
  const auto count = [&](const auto& asset) {
    if (asset.IsMade() && counted.insert(asset.Key()).second) bytes += BytesOf(asset.Get());
  };
  for (const auto& [level, backdrop] : FindNextLevels()) {
    if (!level) continue;
    const LevelMeshes meshes = AssetsOf(ModelOf(*level));
    count(meshes.pieces);
    count(meshes.remains);
    for (const Deferred<Mesh>& part : meshes.parts) count(part);
    for (const Deferred<Mesh>& mesh : BackdropMeshes(backdrop)) count(mesh);
  }
  return bytes;
}

void PreloadNextLevels(Node& root) { root.AddChild("nextLevels").Add<NextLevelsPreload>(); }

}  // namespace wrigglet
