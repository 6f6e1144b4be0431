/*
 * Builds the level the player has asked for and puts its screen on show. Begin comes before any
 * build: it clears the old level and sets the screen flags that later steps read, as
 * ShowLevelAndHud does to pick the upgrade buttons. The chosen index is stored in VariableManager
 * before the level is generated. Some entries build within the call, while LoadGameEnvironment and
 * LoadFruitGame leave it to a routine that waits first, which Cancel can stop.
 */
#include "game/level/level_entry.h"

#include <string>

#include "core/analytics_controller.h"
#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/base/log.h"
#include "engine/draw/screen_blur.h"
#include "engine/draw/stage.h"
#include "game/game_controller.h"
#include "game/game_new_logic_controller.h"
#include "game/hud/hud.h"
#include "game/level/event_levels.h"
#include "game/level/levels.h"
#include "game/level/spawner.h"
#include "game/map/map_camera.h"
#include "game/map/world_map.h"
#include "game/offline_controller.h"
#include "game/roles/decay_object.h"
#include "game/roles/features.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

constexpr Seconds kZoomTime = 1.5s;
constexpr Seconds kShortWait = 0.1s;
constexpr Seconds kTutorialDelay = 0.5s;
constexpr Seconds kLateReport = 1s;

// Shows one backdrop and hides the rest; an index outside the list would hide them all.
void SetEnvironment(int backdrop) {
  const UIData::Nodes& backdrops = Ui().environment;
  for (int i = 0; i < std::ssize(backdrops); ++i) SetShown(backdrops[i], i == backdrop);
}

void ShowStage(int backdrop) {
  SetEnvironment(backdrop);
  Hide(Ui().blurImg, Ui().mainEnv, Ui().flyEnv);
  Show(Ui().gameEnv);
}

/// The colony and its upgrades are stored for each environment.
void ChooseAnimal(int index) {
  auto& vm = VariableManager::Instance();
  vm.CurPlayedLevel = index;
  vm.CurPlayedEnv = EnvironmentOf(index);
}

void ShowLevelAndHud() {
  const bool isFood = GameData::Instance().isFruitScreen;
  ShowLevelHud();
  Game().ShowLevel();
  for (const auto& button : isFood ? Ui().fruitUpgradeHandlers : Ui().allUpgradeHandlers)
    button->SetData();
  Ui().ShowUIData();
  Game().LevelEntered.Raise();
  // A save can hold a food or an event that is eaten up and yet not completed.
  if (CurrentObject()->IsFinished()) Game().LoadNewObj(*CurrentObject());
}

// Serves animals and events alike. The remains are generated before ShowLevelAndHud, which asks
// the current object whether it is finished.
void BuildCarcassLevel(int backdrop) {
  Spawner& spawner = *Game().spawner;
  ShowStage(backdrop);
  Spawner::GenerateDecayedObj();
  ShowLevelAndHud();
  spawner.GenerateMaggotItem();
  spawner.GenerateFlyItem();
  Spawner::GenerateSpecialMaggots();
}

// Does not set the stage, because LoadFruit has done so before its wait.
void BuildFoodLevel() {
  Spawner::GenerateFruitDecayedObj();
  Hide(Ui().fruitLoad);
  ShowLevelAndHud();
  Game().spawner->GenerateFruitMaggot_Fly();
  Game().spawner->GenerateFlyItem();
}

void ReportStart() {
  const std::string name = LevelName(*CurrentObject());
  AnalyticsController::Instance().SendProgressionAnalytics("Start", name);
  AnalyticsController::Instance().LogEvent("Start" + name);
}

void CheckOfflineOncePerLaunch() {
  GameData& data = GameData::Instance();
  // isGameOff records that the check has been made. With no unfinished animal the function returns
  // without setting it. The optional itself is tested, so an unfinished animal at index 0 counts.
  if (data.isGameOff || !FirstUnfinished(data.baseDecayObjHandler)) return;
  Game().offlineCon->CalculateOfflineTime();
  data.isGameOff = true;
}

}  // namespace

// Clears the old level while the flags still describe it, then sets them for the new one.
// Afterwards at most one of isFruitScreen and isTleScreen is true, and both are false for an
// animal.
void LevelEntry::Begin(Kind kind) {
  GameData& data = GameData::Instance();
  Game().ClearLevel();
  Game().toilets->RefreshLists();
  data.isFruitScreen = kind == Kind::Food;
  data.isTleScreen = kind == Kind::Event;
  data.isMainScreen = data.isFlyScreen = data.isLevelComplete = false;
  Ui().PopUpClosed();
  HideMapButtons();
  Game().gameNewLogicController->map->HidePointers();
}

// Stops the waiting routines as well as delayed calls such as the one in LoadFruitGameSoon. The
// blur and the loading image must be hidden here, because the build steps that would have hidden
// them no longer run.
void LevelEntry::Cancel() {
  StopAllRoutines();
  CancelCalls();
  Hide(Ui().blurImg, Ui().fruitLoad);
}

void LevelEntry::LoadGameEnvironment() {
  const int animal = VariableManager::Instance().CurPlayedLevel;
  Begin(Kind::Animal);
  GameData::Instance().isBackFromAnimal = false;
  ChooseAnimal(animal);
  // When coming from the map, LoadGame waits as long as the zoom and the blur last, so the level
  // is built as they end.
  StartRoutine(LoadGame());
  ZoomMapCameraTo(*Ui().allAnimalCamPos.at(animal), kZoomTime);
  StartRoutine(ChangeShader(kZoomTime));
}

void LevelEntry::LoadGameEnvStart() {
  EnterAnimalAtOnce(VariableManager::Instance().CurDecayedObj);
  // ReportStart looks up the current level when it fires, a second after the build.
  After(kLateReport, ReportStart);
}

Routine LevelEntry::LoadGame() {
  // Reads and clears the flag in one step, so the 1.5 s wait applies to this load alone; a later
  // load waits 0.1 s unless the flag is set again.
  const bool isFromMap = std::exchange(GameData::Instance().loadFromMainScreen, false);
  const int animal = VariableManager::Instance().CurPlayedLevel;
  // At launch no map is on show, and the backdrop stands in for it.
  if (!Ui().mainEnv->IsActive()) ShowStage(animal);
  const Seconds wait = isFromMap ? kZoomTime : kShortWait;
  co_await wait;
  // The zoom ends in a blur that hides the map, which stays on show while the level is painted.
  if (isFromMap) Stage::Current().HoldCut();
  BuildCarcassLevel(animal);
  ReportStart();
  ShowTutorialSoon();
  CheckOfflineOncePerLaunch();
}

// Raises the blur a little each frame, from 1 to just over 2.5 in a 1.5 s zoom. ShowStage takes it
// down when the level is built.
Routine LevelEntry::ChangeShader(Seconds duration) {
  const Ref<ScreenBlur> blur = Ui().blurImg;
  if (!Ui().mainEnv->IsActive()) co_return;
  Show(blur);
  for (float time = 0; time < duration.count();) {
    time += DeltaTime();
    blur->size = 1 + time;
    co_await NextFrame();
  }
}

void LevelEntry::LoadFruitGame() {
  GameData& data = GameData::Instance();
  auto& food = VariableManager::Instance().CurFruitsPlayed;
  LogInfo("LoadFruit");
  Begin(Kind::Food);
  data.isBackFromAnimal = false;
  // Because food is a reference, this changes the stored choice too. If the search finds nothing
  // unfinished, the food at index 0 is loaded.
  food = UnfinishedFrom(data.fruitDecayObjHandler, food).value_or(0);
  StartRoutine(LoadFruit());
}

// Begin runs now and again inside LoadFruitGame. With the wait there and the one in LoadFruit, the
// food is built about 0.2 s after this call.
void LevelEntry::LoadFruitGameSoon() {
  Begin(Kind::Food);
  After(kShortWait, [this] { LoadFruitGame(); });
}

Routine LevelEntry::LoadFruit() {
  // Foods lie on the last animal's backdrop.
  ShowStage(static_cast<int>(Ui().environment.size()) - 1);
  co_await kShortWait;
  LogInfo("GenerateFruit");
  BuildFoodLevel();
  ReportStart();
  CheckOfflineOncePerLaunch();
  ShowTutorialSoon();
}

void LevelEntry::LoadGameFromFlyEnv() {
  const std::optional<int> animal = UnfinishedFrom(GameData::Instance().baseDecayObjHandler,
                                                   VariableManager::Instance().CurPlayedLevel);
  if (!animal) {
    Game().Game_MainScreen();
    return;
  }
  EnterAnimalAtOnce(*animal);
  LogInfo("{}", CurrentObject()->ItemsEaten());
}

// Builds within the call, so the current object is ready on return; LoadGameFromFlyEnv reads it
// straight away.
void LevelEntry::EnterAnimalAtOnce(int animal) {
  Begin(Kind::Animal);
  ChooseAnimal(animal);
  BuildCarcassLevel(animal);
  ShowTutorialSoon();
}

// Leaves CurPlayedLevel as it is, so the animal played before the event is still known; the
// backdrop is passed straight to the build instead.
void LevelEntry::LoadEventLevel(const EventLevel& level) {
  Game().rvFever->HidePrompts();
  Begin(Kind::Event);
  VariableManager::Instance().CurTleLevel = level.index;
  BuildCarcassLevel(level.backdrop);
}

void LevelEntry::ShowTutorialSoon() {
  if (!VariableManager::Instance().IsTutorialOver)
    After(kTutorialDelay, [] { Ui().ShowTutorial(); });
}

}  // namespace wrigglet
