// `GameController`'s switches from a level to the maps and the fly screen.
#include <fmt/core.h>

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/base/log.h"
#include "engine/ui/text.h"
#include "game/game_controller.h"
#include "game/game_new_logic_controller.h"
#include "game/hud/hud.h"
#include "game/level/level_end.h"
#include "game/level/level_entry.h"
#include "game/level/level_record.h"
#include "game/level/spawner.h"
#include "game/level/victory_dance.h"
#include "game/map/map_camera.h"
#include "game/map/world_map.h"
#include "game/rewards/bonus_wave.h"
#include "game/roles/features.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

/// Hidden first: they last until the frame ends, and must not bite into the next level meanwhile.
void RemoveChildren(Node& parent) {
  for (int i = 0; i < parent.ChildCount(); ++i) parent.Child(i).Hide();
  parent.DestroyChildren();
}

// The level is cleared before the flags and the eaten count change, so whatever `ClearLevel` calls
// still finds the values that the level left behind.
void LeaveForMap() {
  GameData& data = GameData::Instance();
  Game().ClearLevel();
  data.isMainScreen = true;
  data.isFlyScreen = data.isFruitScreen = data.isTleScreen = false;
  // Both copies of the progress go back to zero together. A leftover `curDecayInx` would be
  // measured by `EatenShare` against the parts of the next object.
  data.curDecayInx = 0;
  VariableManager::Instance().CurDecayedInx = 0;
  ResetMapCamera();
}

}  // namespace

// Stops the level's routines before it removes the level's nodes, so that none of them carries on
// with a creature or a part that is gone. The object being played is dropped last; from then on
// `CurrentObject` is empty and `EatenShare` gives 0.
void GameController::ClearLevel() {
  LevelLeft.Raise();
  gameNewLogicController->entry->Cancel();
  gameNewLogicController->dance->Stop();
  spawner->StopAllRoutines();
  levelEnd->StopAllRoutines();
  BonusWave::LeaveLevel();
  SettleUncollected();

  HideLevelHud();
  // These maggots are children of `itemGenerationParent`, so the list has to be emptied along with
  // it or it would go on naming removed maggots.
  uiData->instantiatedNormalMaggots.clear();
  RemoveChildren(*uiData->itemGenerationParent);
  RemoveChildren(*uiData->flyCanvasParent);
  gameData->curBaseDecay = nullptr;
}

void GameController::ShowMain() {
  LeaveForMap();
  gameNewLogicController->ShowMainScreen();
}

// The flag is raised first so that `ShowMainScreen` already finds it set. `ShowLevel` comes last,
// to write the level number and the bars after the old progress has been reset.
void GameController::HandleDecayedObjGeneration() {
  gameData->isBackFromAnimal = true;
  ShowMain();
  ShowLevel();
}

void GameController::Game_MainScreen() {
  LeaveForMap();
  gameNewLogicController->map->ShowAnimalMap();
}

void GameController::Game_MainFromFruitScreen() {
  LeaveForMap();
  gameNewLogicController->map->HidePointers();
  // `LeaveForMap` resets the map camera, so the move to the foods has to come after it.
  MoveMapCameraToFoods();
  ShowMapSide(MapSide::Foods);
  gameNewLogicController->ShowFruits();
}

// Does not go through `LeaveForMap`: the stored progress and `isMainScreen` are not reset here,
// and the map camera is left alone.
void GameController::Game_FlyScreen() {
  gameData->isFlyScreen = true;
  ClearLevel();
  Hide(uiData->gameEnv);
  Show(uiData->flyEnv);
  flyCon->ShowFly();
}

void GameController::LoadGameEnv() {
  LogInfo("LoadGameEnv");
  gameData->loadFromMainScreen = true;
  gameNewLogicController->LoadGameEnvironment();
}

void GameController::ShowLevel() {
  // The level number counts from 0, so the first level reads "Level 1".
  uiData->curLevelText->SetText(
      fmt::format("Level {}", VariableManager::Instance().CurOriginalLevelNo() + 1));
  uiData->ShowProgress();
}

}  // namespace wrigglet
