/*
 * Draws both maps from stored progress and brings in the next animal. ShowMainScreen first draws
 * the still map through ShowAnimalMap and then, where it applies, starts the drop and the delayed
 * pointer as routines. Every drawing of the animal map begins with HidePointers, which ends these
 * routines and puts a half-fallen animal back in its place. The members falling_ and landing_
 * exist for that repair and mean something only while an animal is on its way down.
 */
#include "game/map/world_map.h"

#include <array>
#include <optional>

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/base/log.h"
#include "engine/draw/particle_system.h"
#include "engine/world/tween.h"
#include "game/hud/hud.h"
#include "game/level/levels.h"
#include "game/map/map_camera.h"
#include "game/map/organism_click_handler.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

/// How an environment's next animal comes in.
struct Arrival {
  // Offset from the resting place, in the tile's local space, at which the fall begins.
  Vec3 from;
  bool raisesDust;
  /// The marker's height over the environment's first animal, and over its others.
  float firstMarkerLift;
  float markerLift;
};

constexpr std::array<Arrival, kEnvironmentCount> kArrivals{{
    {{0, 25, 0}, true, -0.03F, 0},
    {{0, 0, 25}, false, -0.03F, 0.03F},
    {{0, 25, 0}, true, -0.03F, -0.03F},
}};

constexpr Seconds kDropTime = 0.5s;
constexpr Seconds kDustLife = 3s;
constexpr float kDustScale = 0.5F;

Node& TileOf(int animal) { return Ui().mainScreenOrganisms.at(animal)->GetNode(); }

/// The animal to play next, if it lives in an open environment.
std::optional<int> NextAnimal() {
  const auto& vm = VariableManager::Instance();
  const int next = vm.CurLevelNo();
  // Empty both when the trail has come to its end and when the next animal lives in an environment
  // that is still closed.
  if (next >= std::ssize(Ui().mainScreenOrganisms) || EnvironmentOf(next) > vm.CurrentEnv())
    return std::nullopt;
  return next;
}

/// The one that the map opens on: the next, or failing that the first one left, or the trail's end.
int AnimalInFocus() {
  const Levels& animals = GameData::Instance().baseDecayObjHandler;
  const int last = static_cast<int>(animals.size()) - 1;
  return NextAnimal().value_or(FirstUnfinished(animals).value_or(last));
}

void PlaceMarker(int animal) {
  const Arrival& arrival = kArrivals.at(EnvironmentOf(animal));
  // Animal 0 has no predecessor, so it is tested first, which also keeps the index from going
  // below 0.
  const bool isFirst = animal == 0 || EnvironmentOf(animal - 1) != EnvironmentOf(animal);
  // The one shared marker is moved about rather than copied, so placing it on one animal takes it
  // off another.
  ParticleSystem& marker = *Ui().rippleEffectPrefab;
  marker.GetNode().SetPosition(TileOf(animal).Position() +
                               kUp * (isFirst ? arrival.firstMarkerLift : arrival.markerLift));
  marker.startColor = Ui().defaultColor;
  Show(marker);
}

void ShowPointer(int animal) {
  if (!VariableManager::Instance().IsTutorialOver) Show(Ui().objTutorial.at(animal));
}

}  // namespace

void WorldMap::ShowAnimalMap() {
  GameData& data = GameData::Instance();
  data.isMainScreen = true;
  // Comes before the drawing, so that routines left from an earlier visit cannot change the new
  // picture.
  HidePointers();
  ShowMapSide(MapSide::Animals);
  ShowCloud();
  ShowAnimals();
  SetShown(Ui().moreScreen, !FirstUnfinished(data.baseDecayObjHandler));
  ScrollMapCameraTo(*Ui().allAnimalCamPos.at(AnimalInFocus()));
  if (const std::optional<int> next = NextAnimal()) PlaceMarker(*next);
}

void WorldMap::ShowMainScreen() {
  ShowAnimalMap();
  const std::optional<int> next = NextAnimal();
  // NextAnimal also allows earlier environments, but only an animal of the newest open one makes
  // an entrance. Any other keeps just the marker that ShowAnimalMap placed.
  if (!next || EnvironmentOf(*next) != VariableManager::Instance().CurrentEnv()) return;
  StartRoutine(ShowCurAnimal(*next));
  // The first animal is there from the start and does not drop in, so its pointer can show at
  // once.
  if (*next == 0) {
    ShowPointer(0);
  } else {
    StartRoutine(DropIn(*next));
  }
}

void WorldMap::ShowCloud() {
  const auto& vm = VariableManager::Instance();
  // With CurrentEnv at 1, environments 0 and 1 are clear and those from 2 on are covered.
  for (int env = 0; env < vm.TotalEnv; ++env)
    SetShown(Ui().cloudEnv.at(env), env > vm.CurrentEnv());
}

void WorldMap::ShowAnimals() {
  const Levels& animals = GameData::Instance().baseDecayObjHandler;
  const int furthestEnv = VariableManager::Instance().CurrentEnv();
  for (const Ref<OrganismClickHandler>& tile : Ui().mainScreenOrganisms) {
    // Levels are looked up by the tile's own index, so the order of the tiles in the UI list does
    // not matter.
    const LevelObject& animal = *animals.at(tile->index);
    tile->ShowProgressOf(animal);
    SetShown(tile, tile->envNo <= furthestEnv);
    if (animal.IsFinished()) {
      Hide(Ui().canPlayBtn.at(tile->index));
    } else {
      LogInfo("{}:False", animal.KindName());
      LogInfo("{}:{}", animal.KindName(), animal.ItemsEaten());
    }
  }
}

void WorldMap::ShowFruits() {
  const Levels& foods = GameData::Instance().fruitDecayObjHandler;
  for (const Ref<MapTile>& tile : Ui().fruitClickHandler) {
    tile->ShowProgressOf(*foods.at(tile->index));
    Show(tile);
  }
  SetShown(Ui().moreScreen, !FirstUnfinished(foods));
}

void WorldMap::HidePointers() {
  StopAllRoutines();
  if (falling_) {
    // The tween has to go first, or it would keep moving the node after it is set down.
    CancelTweens(falling_);
    std::exchange(falling_, nullptr)->SetLocalPosition(landing_);
  }
  for (const Ref<Node>& pointer : Ui().objTutorial) pointer->Hide();
  Hide(Ui().rippleEffectPrefab);
}

Routine WorldMap::DropIn(int animal) {
  const Arrival& arrival = kArrivals.at(EnvironmentOf(animal));
  // ShowAnimalMap has already put the marker at the resting place, where it would lie waiting
  // under an empty spot during the fall.
  Hide(Ui().rippleEffectPrefab);
  falling_ = TileOf(animal);
  // Saved before the tile is lifted, since both the tween and HidePointers need the original
  // place.
  landing_ = falling_->LocalPosition();
  falling_->SetLocalPosition(landing_ + arrival.from);
  co_await LocalMoveTo(falling_, landing_, kDropTime);
  // From here on the animal is at rest, and HidePointers must no longer move it.
  falling_ = nullptr;
  // Waits for the landing because PlaceMarker reads the tile's current position.
  PlaceMarker(animal);
  if (arrival.raisesDust) GenerateDust(animal);
}

Routine WorldMap::ShowCurAnimal(int animal) {
  co_await 1s;
  ShowPointer(animal);
}

void WorldMap::GenerateDust(int animal) {
  const Ref<ParticleSystem> dust = Instantiate(Ui().dustParticle, TileOf(animal));
  dust->GetNode().SetLocalScale(kDustScale);
  dust->Play();
  // The callback holds its own reference to the dust, as the local one is gone by the time it
  // runs.
  After(kDustLife, [dust] { dust->GetNode().Destroy(); });
}

}  // namespace wrigglet
