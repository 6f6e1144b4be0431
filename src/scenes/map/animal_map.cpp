// The animals on their trail, with the marker that picks out the next one.
#include <cmath>

#include "art/models.h"
#include "core/data_save_load_controller.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/draw/particle_system.h"
#include "engine/world/animator.h"
#include "game/map/organism_click_handler.h"
#include "scenes/level_objects.h"
#include "scenes/map/geography.h"
#include "scenes/map/map_parts.h"
#include "scenes/map/tile_look.h"
#include "scenes/scene_context.h"

namespace wrigglet {
namespace {

constexpr float kAnimalSize = 2.55F;

// A lifetime as long as the duration lets the glitter go on while the loop starts over.
constexpr ParticleEffect kGlitter{.shape = SpriteShape::Sparkle,
                                  .count = 9,
                                  .duration = 1.4F,
                                  .lifetime = 1.4F,
                                  .loop = true,
                                  .playOnEnable = true,
                                  .spawnArea{1.6F, 0, 1.2F},
                                  .velocity{0, 1.2F, 0},
                                  .startSize = 0.5F,
                                  .endSize = 0.25F,
                                  .spin = 90};

constexpr ParticleEffect kDust{.count = 26,
                               .lifetime = 0.9F,
                               .spawnArea{1.2F, 0, 0.9F},
                               .velocity{0, 0.7F, 0},
                               .scatter{2.2F, 0.3F, 1.8F},
                               .startSize = 0.6F,
                               .endSize = 1.2F,
                               .spin = 60};

// Builds the marker hidden and returns its particle system, which the UI keeps as
// `rippleEffectPrefab`. The arrow is a child of its own, so the hop moves it alone while the
// sparkles stay with the marker's node.
ParticleSystem& AddMarker(Node& parent) {
  // Phases 0 and 1 both put the arrow at height 1.05, and phase 0.5 puts it at 1.5, so the looping
  // clip repeats without a jump.
  const auto hop = [](Node& arrow, float phase) {
    arrow.SetLocalPosition({0, 1.05F + 0.45F * std::sin(kPi * phase), 0.2F});
  };
  Node& marker = parent.AddChild("marker");
  marker.SetLayer(kFrontLayer);
  marker.Hide();
  Node& arrow = marker.AddChild("arrow");
  arrow.SetLocalEuler({kMapPitch - 20, 0, 0});
  arrow.SetLocalScale(0.85F);
  arrow.Add<MeshRenderer>(WholeMesh("scenery/marker"));
  arrow.Add<Animator>(Animator::Clips{{.name = "Hop", .length = 0.7s, .loops = true, .pose = hop}});
  return marker.Add<ParticleSystem>(kGlitter);
}

// Needs `ui.animalMainScreen` to be set. The tile, its play mark and its pointer are appended
// together, so they share an index. The camera spot hangs on the map and not on the tile, because
// `LayOut` hands the spots out by play order and not by animal.
void AddAnimal(UIData& ui, AnimalType kind, Node& signs) {
  Node& map = *ui.animalMainScreen;
  auto& tile = map.AddChild(std::string(NameOf(kind))).Add<OrganismClickHandler>();
  const TileSigns added = DressTile(tile, ModelNameOf(kind), kAnimalSize, signs);
  ui.mainScreenOrganisms.emplace_back(tile);
  ui.canPlayBtn.emplace_back(added.playMark);
  ui.objTutorial.emplace_back(added.pointer);
  ui.allAnimalCamPos.emplace_back(map.AddChild());
}

// Moves each tile, and the camera spot numbered like its index, to that place on the trail. The
// indices must be distinct and within the list, or a spot would stay where it was or `at` would
// throw.
void LayOut(const UIData& ui) {
  for (const Ref<OrganismClickHandler>& tile : ui.mainScreenOrganisms) {
    const Vec2 place = PlaceOnMap(tile->index);
    tile->GetNode().SetLocalPosition({place.x, 0, place.y});
    ui.allAnimalCamPos.at(tile->index)->SetLocalPosition({place.x, 0, place.y});
  }
}

}  // namespace

void BuildAnimalMap(const SceneContext& scene, Node& signs) {
  UIData& ui = scene.ui;
  Node& map = ui.mainEnv->AddChild("animalMainScreen");
  ui.animalMainScreen = map;
  AddLandscape(map);
  for (int environment = 0; environment < kEnvironmentCount; ++environment)
    ui.cloudEnv.emplace_back(AddCloudCover(map, environment));
  for (const AnimalType kind : kAnimalsInSceneOrder) AddAnimal(ui, kind, signs);

  ui.rippleEffectPrefab = AddMarker(map);
  ui.defaultColor = Rgb(0xfff7b8);
  ui.dustParticle = [](Node& root) -> Ref<ParticleSystem> {
    return root.Add<ParticleSystem>(kDust, Rgb(0xfff0d6));
  };
  // The handler ignores the order that it is given and goes by the indices of the tiles, so these
  // have to be set before the event. It holds `ui` by reference, which therefore has to outlive
  // the subscription.
  scene.game.dataSaveCon->AnimalsOrdered.Subscribe(map, [&ui](const PlayOrder&) { LayOut(ui); });
}

}  // namespace wrigglet
