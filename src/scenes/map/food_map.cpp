// The foods, served on a picnic table. All of them fit on the screen at once.
#include <algorithm>
#include <array>

#include "core/data_save_load_controller.h"
#include "engine/draw/mesh_renderer.h"
#include "food/fruit_click_handler.h"
#include "scenes/backdrop/props.h"
#include "scenes/level_objects.h"
#include "scenes/map/map_parts.h"
#include "scenes/map/tile_look.h"
#include "scenes/scene_context.h"

namespace wrigglet {
namespace {

constexpr float kFoodSize = 1.95F;
/// From plate to plate, as (x, z), and the middle of them all.
constexpr Vec2 kPlateSpacing{2.66F, 3.3F};
constexpr Vec2 kTableCentre{0, 0.1F};

// One row of `kSettings`. The rows must go up by `mostFoods`, since the binary search in
// `LayTable` relies on it, and the last one must cover the whole menu.
struct Setting {
  int mostFoods;
  int columns;
  float scale;
};

/// A shorter menu gets larger plates.
constexpr std::array kSettings{Setting{2, 1, 1.7F}, Setting{6, 2, 1.35F}, Setting{12, 3, 1}};

/// In reading order, with a short last row in the middle.
void LayTable(const std::vector<Ref<MapTile>>& tiles) {
  const int count = static_cast<int>(tiles.size());
  // Takes the first row that is large enough: 5 foods pass over the row for 2 and get the one for
  // 6, with two columns at scale 1.35.
  const Setting& setting = *std::ranges::lower_bound(kSettings, count, {}, &Setting::mostFoods);
  const int rows = (count + setting.columns - 1) / setting.columns;
  for (const Ref<MapTile>& tile : tiles) {
    const int row = tile->index / setting.columns;
    const int inRow = std::min(setting.columns, count - row * setting.columns);
    // Counts in half cells, so that the sums stay whole until the division. Of 5 foods in 3 rows,
    // index 0 gives (-1, 2) and so the cell (-0.5, 1), on the left of the first row. Index 4 is
    // alone in its row and gives (0, -2), so the cell (0, -1), in the middle.
    const Vec2 cell =
        Vec2(2 * (tile->index % setting.columns) - (inRow - 1), rows - 1 - 2 * row) / 2.0F;
    const Vec2 at = kTableCentre + cell * kPlateSpacing * setting.scale;
    tile->GetNode().SetLocalPosition({at.x, 0, at.y});
    tile->GetNode().SetLocalScale(setting.scale);
  }
}

void AddTable(Node& map) {
  // `LayTable` puts the tiles at height 0, so the table lies slightly lower to keep the two out of
  // one plane.
  constexpr float kBelowPlates = -0.02F;
  Node& table = map.AddChild("table", {0, kBelowPlates, 0});
  table.SetLayer(kSceneryLayer);
  table.Add<MeshRenderer>(Deferred<Mesh>(PaintPicnicTable)).gloss = 0;
  // The first three stand on the table, inside the corners that `PaintWoodwork` uses; the others
  // are beyond its edges. If a corner moves, these points have to be checked again.
  const Landmark trimmings[]{
      {kBasket, {-2.9F, 7.5F}, kWhite, 8, 12},
      {kFlower, {2.7F, 7.4F}, kPink, 7},
      {kFlower, {3.3F, 7.2F}, kYellow, 6},
      {kBush, {-3.6F, 10.6F}, kLeaf, 7},
      {kBush, {3.2F, 11}, kLeaf, 8},
      {kFlower, {-0.8F, 10.4F}, kWhite, 6},
      {kBush, {5.7F, 4}, kLeaf, 6},
      {kBush, {-5.7F, -2}, kLeaf, 6},
      {kFlower, {-5.2F, 3}, kViolet, 6},
      {kFlower, {5.2F, -4}, kPink, 6},
  };
  for (const Landmark& trimming : trimmings) AddLandmark(table, trimming);
}

// The plate is a child of the tile's node, so the scale that `LayTable` sets enlarges food and
// plate together.
void AddFood(UIData& ui, FruitType kind, const Deferred<Mesh>& plateMesh, Node& signs) {
  Node& node = ui.fruitMainScreen->AddChild(std::string(NameOf(kind)));
  auto& tile = node.Add<FruitClickHandler>();
  tile.fruitType = kind;
  DressTile(tile, ModelNameOf(kind), kFoodSize, signs);
  Node& plate = node.AddChild("plate");
  plate.SetLayer(kSceneryLayer);
  plate.Add<MeshRenderer>(plateMesh).gloss = 0;
  ui.fruitClickHandler.emplace_back(tile);
}

}  // namespace

void BuildFoodMap(const SceneContext& scene, Node& signs) {
  UIData& ui = scene.ui;
  Node& map = ui.mainEnv->AddChild("fruitMainScreen");
  ui.fruitMainScreen = map;
  ui.camPanXVal = {0};
  AddTable(map);
  const Deferred<Mesh> plate(PaintPlate);
  for (const FruitType kind : kFoodsInSceneOrder) AddFood(ui, kind, plate, signs);
  scene.game.dataSaveCon->FoodsOrdered.Subscribe(
      map, [&ui](const PlayOrder&) { LayTable(ui.fruitClickHandler); });
}

}  // namespace wrigglet
