// Has the maps' meshes made while a level is played, and a level's while its map is on show.
#include <string>

#include "art/models.h"
#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/draw/preload.h"
#include "game/level/levels.h"
#include "game/map/organism_click_handler.h"
#include "scenes/level_objects.h"
#include "scenes/map/map_parts.h"
#include "scenes/scene_context.h"

namespace wrigglet {
namespace {

/// The level's own meshes come first.
constexpr Seconds kHeadStart = 2s;

void AddMeshesOf(const Node& node, Preload& preload) {
  for (const Ref<MeshRenderer>& solid : node.GetAll<MeshRenderer>(true)) preload.Add(solid->mesh);
}

void AddSceneryOf(const Node& map, Preload& preload) {
  for (const auto& child : map.Children()) {
    if (!child->Get<MapTile>()) AddMeshesOf(*child, preload);
  }
}

/// The level being played may be finished by the time the player sees the map.
void AddTile(const MapTile& tile, const LevelObject& level, Preload& preload) {
  const Ref<LevelObject> played = GameData::Instance().curBaseDecay;
  if (level.IsFinished() || (played && played->KindName() == level.KindName())) {
    for (const Ref<Node>& part : tile.levelCompletedObjects) AddMeshesOf(*part, preload);
  }
  if (!level.IsFinished()) {
    for (const Ref<Node>& part : tile.levelStartObjects) AddMeshesOf(*part, preload);
  }
}

void ListMaps(Preload& preload) {
  const UIData& ui = Ui();
  const GameData& data = GameData::Instance();
  const int nextEnv = EnvironmentOf(VariableManager::Instance().CurOriginalLevelNo() + 1);
  preload.Clear();
  AddSceneryOf(*ui.animalMainScreen, preload);
  for (const Ref<OrganismClickHandler>& tile : ui.mainScreenOrganisms) {
    if (tile->envNo <= nextEnv) AddTile(*tile, *data.baseDecayObjHandler.at(tile->index), preload);
  }
  AddSceneryOf(*ui.fruitMainScreen, preload);
  for (const Ref<MapTile>& tile : ui.fruitClickHandler)
    AddTile(*tile, *data.fruitDecayObjHandler.at(tile->index), preload);
}

/// Even reading the model and laying out its pieces is left to a worker.
Deferred<bool> LevelMeshes(const LevelObject& level) {
  const std::string model =
      level.IsFood() ? ModelNameOf(level.fruitType) : ModelNameOf(level.animalType);
  return Deferred<bool>([model] {
    ModelPieces(model).Prepare();
    RemainsMesh(model).Prepare();
    for (const ModelPart& part : LoadModel(model).parts) PartMesh(model, part.name).Prepare();
    return true;
  });
}

/// Follows the level that the player is likeliest to enter, and during the zoom the chosen one.
class NextLevelPreload : public Preload {
 private:
  void Update() override {
    const auto& vm = VariableManager::Instance();
    const GameData& data = GameData::Instance();
    const bool isFood = Ui().fruitMainScreen->IsActive();
    const Levels& levels = isFood ? data.fruitDecayObjHandler : data.baseDecayObjHandler;
    const auto index = UnfinishedFrom(levels, isFood ? vm.CurFruitsPlayed : vm.CurPlayedLevel);
    if (!index || levels[*index] == next_) return;

    next_ = levels[*index];
    Clear();
    AddMeshesOf(isFood ? *Ui().environment.back() : *Ui().environment.at(*index), *this);
    Add(LevelMeshes(*next_));
  }

  Ref<LevelObject> next_;
};

}  // namespace

void AddPreloading(const SceneContext& scene) {
  scene.ui.mainEnv->AddChild("nextLevelModels").Add<NextLevelPreload>();
  auto& maps = scene.root.AddChild("mapModels").Add<Preload>();
  const auto listSoon = [&maps] { maps.After(kHeadStart, [&maps] { ListMaps(maps); }); };
  listSoon();
  scene.game.LevelEntered.Subscribe(maps, listSoon);
}

}  // namespace wrigglet
