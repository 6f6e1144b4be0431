// `UIController`'s buttons that lead from one screen to another.
#include <optional>

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "game/game_controller.h"
#include "game/game_new_logic_controller.h"
#include "game/hud/hint_hands.h"
#include "game/level/event_levels.h"
#include "game/level/level_entry.h"
#include "game/level/levels.h"
#include "game/level/ways_out.h"
#include "game/roles/decay_object.h"
#include "game/ui_controller.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

GameNewLogicController& Flow() { return *Game().gameNewLogicController; }

/// An event level is left only by its own button.
bool MayLeaveLevel() {
  // Needs all three: finished tutorials, a running level and no event level.
  return AreTutorialsOver() && IsLevelRunning() && !GameData::Instance().isTleScreen;
}

bool IsOnMap() { return GameData::Instance().isMainScreen; }

// Called by both ways back to the map, `FruitToMain` and `BackMainScreen`, so that either one
// completes this tutorial step.
void FinishMapTutorial() {
  Hide(Ui().envTutorial);
  VariableManager::Instance().EnvTutorial = true;
}

bool MayEnter(const EventLevel& event) {
  // `isCompleted` is a pointer to a member of `VariableManager`, which lets one check serve both
  // events. A completed event can't be entered again, and none can be entered from a food level.
  return MayLeaveLevel() && !GameData::Instance().isFruitScreen &&
         !(VariableManager::Instance().*event.isCompleted);
}

}  // namespace

// Opens the fly screen at once when no cooling time is left. The first press during cooling shows
// the offer pop-up instead and records that in `IsGrowFlyRVTutorial`; later presses go straight to
// the screen and clear the timer.
void UIController::PressGrowFly() {
  if (!MayLeaveLevel()) return;
  auto& vm = VariableManager::Instance();
  HideHint(Ui().growTutorial);
  if (vm.GrowFlyCoolingTimer <= 0) {
    Game().Game_FlyScreen();
  } else if (!vm.IsGrowFlyRVTutorial) {
    GameData::Instance().isPopUp = true;
    Show(Ui().flyCoolDownPopUp);
    vm.IsGrowFlyRVTutorial = true;
  } else {
    Game().Game_FlyScreen();
    vm.GrowFlyCoolingTimer = 0;
  }
  Ui().ButtonPressEffect();
}

void UIController::CreateRVFly() {
  // Closes the pop-up first, so it goes away even if the level may not be left.
  DeclineRVFly();
  if (MayLeaveLevel()) Game().Game_FlyScreen();
}

void UIController::PressFruitToPlay() {
  const GameData& data = GameData::Instance();
  // Doesn't ask for finished tutorials, unlike `MayLeaveLevel`, so this button works while they
  // run.
  if (!IsLevelRunning() || data.isTleScreen || data.isFruitScreen) return;
  Hide(Ui().fruitTutorial);
  if (FirstUnfinished(data.fruitDecayObjHandler)) {
    Flow().entry->LoadFruitGameSoon();
  } else {
    // With no unfinished food the press leads to the food map, and this flag makes the common back
    // button return to the animal.
    GameData::Instance().isBackFromAnimal = true;
    Game().Game_MainFromFruitScreen();
  }
  Ui().ButtonPressEffect();
}

void UIController::CloseFruit() {
  if (MayLeaveLevel() && GameData::Instance().isFruitScreen) LeaveFoodForAnimal();
}

void UIController::FruitToMain() {
  if (!MayLeaveLevel()) return;
  LeaveFoodForMap();
  Ui().ButtonPressEffect();
  FinishMapTutorial();
}

void UIController::BackMainScreen() {
  if (!MayLeaveLevel()) return;
  GameData::Instance().isBackFromAnimal = true;
  Game().Game_MainScreen();
  Ui().ButtonPressEffect();
  FinishMapTutorial();
}

void UIController::PressAnimalMainBtn() {
  if (!IsOnMap()) return;
  Game().Game_MainScreen();
  Ui().ButtonPressEffect();
}

void UIController::PressFruitMainBtn() {
  if (!IsOnMap()) return;
  Game().Game_MainFromFruitScreen();
  Ui().ButtonPressEffect();
}

// Relies on `isBackFromAnimal`, which has to be set on the way to the map, as `BackMainScreen`
// does.
void UIController::PressCommonBackMainBtn() {
  if (GameData::Instance().isBackFromAnimal) {
    PressAnimalBackBtn();
  } else {
    PressFruitBackBtn();
  }
}

void UIController::PressAnimalBackBtn() {
  // A reference, so the assignment below changes the level stored in `VariableManager`. It is
  // written after the checks, and a refused press leaves it as it was.
  auto& current = VariableManager::Instance().CurPlayedLevel;
  const std::optional<int> animal =
      UnfinishedFrom(GameData::Instance().baseDecayObjHandler, current);
  if (!IsOnMap() || !animal) return;
  current = *animal;
  Flow().LoadGameEnvironment();
  Ui().ButtonPressEffect();
}

void UIController::PressFruitBackBtn() {
  // With every food finished there is no level to go back to, and the player stays on the map.
  if (!IsOnMap() || !FirstUnfinished(GameData::Instance().fruitDecayObjHandler)) return;
  Flow().LoadFruitGame();
  Ui().ButtonPressEffect();
}

void UIController::PressSquidBtn() {
  if (!MayEnter(kSquidLevel)) return;
  LoadSquidTle();
  VariableManager::Instance().WatchedSquidRv = true;
  Ui().ShowSquidRvIcons();
}

void UIController::PressHoneyCombBtn() {
  if (!MayEnter(kHoneyCombLevel)) return;
  LoadHoneyCombTle();
  VariableManager::Instance().WatchedHoneyCombRv = true;
  Ui().ShowHoneyCombRvIcons();
}

// Loads without the checks of `PressSquidBtn`, so a direct caller has to make its own; the same
// goes for `LoadHoneyCombTle`.
void UIController::LoadSquidTle() { Flow().entry->LoadEventLevel(kSquidLevel); }
void UIController::LoadHoneyCombTle() { Flow().entry->LoadEventLevel(kHoneyCombLevel); }

void UIController::ReturnToAnimal() {
  if (MayLeaveEvent()) MoveToAnimal();
}

void UIController::PressZudBtn() {
  GameData& data = GameData::Instance();
  // Opens over a running level or the map, but not over an event level, and not twice.
  if (data.isTleScreen || data.isZudGame || !(IsLevelRunning() || IsOnMap())) return;
  data.isZudGame = true;
  Show(Ui().zudIntegrationObj);
}

}  // namespace wrigglet
