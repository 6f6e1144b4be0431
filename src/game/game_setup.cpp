// `GameController`'s set-up of the scene, down to the choice of the first screen.
#include "core/data_save_load_controller.h"
#include "core/game_data.h"
#include "core/variable_manager.h"
#include "game/game_controller.h"
#include "game/game_new_logic_controller.h"
#include "game/level/level_record.h"
#include "game/level/levels.h"
#include "game/rewards/player_level.h"
#include "game/roles/features.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

// The interval and the multiplier go from `vm` to `data`; the rest comes from `constant`, part of
// it into `vm`. `Setup` calls this after the save controller's own set-up, so `vm` is read as that
// leaves it.
void CopyOfferTimes(const Constant& constant, GameData& data, VariableManager& vm) {
  data.rvInterval = vm.RvInterval;
  data.rvMultiplier = vm.RvMultiplier;
  data.allRVTimeGap = data.gameAllRVTimeGap = constant.allRVTimeGap;
  data.dbProfitMaxTime = constant.dbProfitMaxTime;
  data.dbProfitTimeAddition = constant.dbProfitTimeAddition;
  data.dbSpeedMaxTime = constant.dbSpeedMaxTime;
  data.dbSpeedTimeAddition = constant.dbSpeedTimeAddition;
  vm.RvFeverModeFrequency = constant.fevermodeTime;
  vm.RvSpecialMaggotFrequency = constant.specialMaggotRvTime;
  vm.RvDanceDollarMaggotFrequency = constant.danceDollarTime;
  vm.RvBubbleFrequency = constant.allBubbleIntervalTime;
}

void CopyCreatureSettings(const Constant& constant, GameData& data) {
  data.isMagColorful = constant.maggotColorful;
  data.gameShowCrow = constant.showCrowAnim;
  data.gameCrowMin = constant.crowMinTime;
  data.gameCrowMax = constant.crowMaxTime;
  data.gameShowChicken = constant.showChickenAnim;
  data.gameChickenMin = constant.chickenMinTime;
  data.gameChickenMax = constant.chickenMaxTime;
  data.growFlyNextCostMultiplier = constant.growNextMultiplier;
  data.gameToiletOn = constant.isToiletOn;
}

}  // namespace

void GameController::Start() {
  Setup();
  if (Constant::Get().isToiletOn > 0) toilets->Initialize();
  uiData->ShowRewardIcons();
}

// `Start` and `StartGame` both come through here, so each step has to bear being repeated.
void GameController::Setup() {
  auto& vm = VariableManager::Instance();
  dataSaveCon->Setup();
  CopyOfferTimes(Constant::Get(), *gameData, vm);
  CopyCreatureSettings(Constant::Get(), *gameData);
  // With no fly grown there is nothing to wait for, so a stored wait is dropped and
  // `UpdateFlyCoolDown` shows no progress.
  if (vm.CurrentFlyNo <= 0) vm.GrowFlyCoolingTimer = 0;
  crowHandler->GetRandTime();
  chickenHandler->GetRandTime();
  SettleUncollected();

  uiData->ShowUIData();
  SetUpgradeHandlers();
  ShowFirstScreen();
  PlayerLevel::ShowStatus();
  if (vm.IsTutorialOver) HandleTutorialComplete();
  uiData->ShowSquidRvIcons();
}

void GameController::SetUpgradeHandlers() {
  for (const Ref<UpgradeButton>& button : uiData->allUpgradeHandlers) button->SetData();
}

// `fruitFirst` picks the kind of level: 1 or more asks for a food, 0 for an animal. Neither falls
// back on the other: with a value of 1 and every food finished, the map is shown even if an animal
// is still unfinished. A negative value leads to the map too.
void GameController::ShowFirstScreen() {
  auto& vm = VariableManager::Instance();
  const GameData& data = *gameData;
  const int fruitFirst = Constant::Get().fruitFirst;
  const std::optional<int> animal = FirstUnfinished(data.baseDecayObjHandler);
  // The count of foods played can fall behind the foods finished, as when their order changes; a
  // finished food is never played again.
  const std::optional<int> food = vm.NoOfFruitsPlayed < std::ssize(data.allFruitNames)
                                      ? FirstUnfinished(data.fruitDecayObjHandler)
                                      : std::nullopt;

  // Tests whether `food` holds a value, not what it is, so an unfinished food at index 0 counts.
  if (fruitFirst >= 1 && food) {
    // Stored before the call, because the food to enter is taken from `CurFruitsPlayed`.
    vm.CurFruitsPlayed = *food;
    gameNewLogicController->LoadFruitGame();
  } else if (fruitFirst == 0 && animal) {
    vm.CurPlayedLevel = *animal;
    gameNewLogicController->LoadGameEnvironment();
  } else {
    ShowMain();
  }
}

// Reads the copy in `gameData`, so `CopyCreatureSettings` must have run. The buttons are refreshed
// even when the objects are hidden.
void GameController::ShowToiletObj() {
  SetShown(uiData->toiletObjs, gameData->gameToiletOn == 1);
  for (const Ref<ToiletButton>& button : uiData->toiletHandlers) button->ShowWithoutIcons();
}

}  // namespace wrigglet
