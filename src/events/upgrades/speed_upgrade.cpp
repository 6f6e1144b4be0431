/*
 * Turns speed levels into the crawling speed shared by the whole colony. `Advance` counts the
 * level, lets `RaiseSpeed` work out the speed and then raises the price; `OnAdvanced` passes the
 * news on to the game. The animal and the food button keep separate levels and prices, but both
 * write the same `CurSpeed`.
 */
#include "events/upgrades/speed_upgrade.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "events/upgrades/prices.h"
#include "game/game_controller.h"
#include "game/ui_data.h"
#include "maggots/base_maggot_handler.h"

namespace wrigglet {

struct SpeedUpgrade::Row {
  UpgradeRow button;
  Stored<int> VariableManager::*tapped;
  RunningPrice price;
  /// How far past the limit the prestige's steeper curve begins.
  int prestigeFrom;
};

namespace {

// Compounded over all levels: 20 of them give about 1.49 times the default speed.
constexpr float kGainPerLevel = 1.02F;
constexpr float kGainPerPrestigeLevel = 1.05F;
constexpr float kTopSpeed = 50;

constexpr SpeedUpgrade::Row kAnimalSpeed{
    .button = {.limits = &Constant::upgradeSpeedButtonDataList,
               .prestigeDone = &VariableManager::SpeedPrestigeDone,
               .offerTimer = &GameData::gameSpeedRVFrequency,
               .arrows = &BaseMaggotHandler::speedArrowEffect,
               .worksInRvTutorial = true,
               .reportsFirst = true,
               .pressedEvent = "SpeedButtonPressed",
               .rewardEvent = "Rv_upgradespeed",
               .prestigeEvent = "Rv_PrestigeSpeed"},
    .tapped = &VariableManager::SpeedTapped,
    .price = {&VariableManager::SpeedTotalCost, &VariableManager::SpeedAdditionCost,
              [] { return VariableManager::Instance().SpeedUpgradeMultiplier.Get(); }},
    .prestigeFrom = 1,
};

constexpr SpeedUpgrade::Row kFoodSpeed{
    .button = {.isForFood = true,
               .limits = &Constant::upgradeFruitSpeedButtonDataList,
               .prestigeDone = &VariableManager::FruitSpeedPrestigeDone,
               .offerTimer = &GameData::gameSpeedRVFrequency,
               .arrows = &BaseMaggotHandler::speedArrowEffect,
               .firstLevelShown = 1,
               .pressedEvent = "FruitSpeedButtonPressed",
               .rewardEvent = "Rv_upgradeFruitspeed",
               .prestigeEvent = "Rv_PrestigeFruitSpeed"},
    .tapped = &VariableManager::FruitSpeedTapped,
    .price = {&VariableManager::FruitSpeedTotalCost, &VariableManager::FruitSpeedAdditionCost,
              [] { return Constant::Get().DefaultFruitSpeedCosts.At(0).costMultiplier; }},
    .prestigeFrom = 0,
};

// Starts from the default speed each time instead of multiplying the current one, so the result
// depends on the level alone and rounding errors do not pile up.
float SpeedAt(int level, float gain) {
  return Constant::Get().maggotDefaultSpeed * std::pow(gain, static_cast<float>(level));
}

}  // namespace

SpeedUpgrade::SpeedUpgrade(const Row& row) : LevelUpgradeHandler(row.button), speed_(row) {}
SpeedUpgradeHandler::SpeedUpgradeHandler() : SpeedUpgrade(kAnimalSpeed) {}
FruitMaggotSpeedUpgradeMultiplier::FruitMaggotSpeedUpgradeMultiplier() : SpeedUpgrade(kFoodSpeed) {}

int SpeedUpgrade::Level() const { return VariableManager::Instance().*speed_.tapped; }

IdleCurrency SpeedUpgrade::Price() const { return speed_.price.Current(); }

void SpeedUpgrade::Advance() {
  auto& vm = VariableManager::Instance();
  const float before = vm.CurSpeed;
  // Holds the count after the increment, which is what both `RaiseSpeed` and the price expect.
  const int level = vm.*speed_.tapped += 1;
  RaiseSpeed(level);
  speed_.price.Raise(level);
  if (!speed_.button.isForFood) {
    if (vm.CurLevelNo() >= 1) vm.FreeSpeedTapUsed += 1;
    LogInfo("Speed level {}/{}: from {} to {}", level, maxTap, before, vm.CurSpeed.Get());
  }
}

void SpeedUpgrade::OnAdvanced() {
  // Runs after `Advance`, so `CurSpeed` already holds the new value.
  Game().OnSpeedDataUpdate();
  Ui().HideTutorial();
}

void SpeedUpgrade::RaiseSpeed(int level) const {
  auto& vm = VariableManager::Instance();
  if (vm.CurSpeed < vm.TargetSpeed && level <= maxTap) {
    vm.CurSpeed = std::min(SpeedAt(level, kGainPerLevel), kTopSpeed);
    SetPrestigeDone(false);
  } else if (level - maxTap >= speed_.prestigeFrom) {
    // The steeper gain applies to the whole level, not just to the part past the limit: after 1.49
    // times the default at level 20, level 21 gives about 2.79 times.
    const float speed = SpeedAt(level, kGainPerPrestigeLevel);
    vm.CurSpeed = std::min(speed, kTopSpeed);
    // Tests the speed before the cap, since `CurSpeed` itself can never exceed `kTopSpeed`.
    if (speed > kTopSpeed) SetPrestigeDone(true);
  }
}

void SpeedUpgradeHandler::Tap() {
  // Logged before the base call, while the level is still the old one. This button works in the
  // reward tutorial, so `isTapped` is the only thing that makes the base ignore a tap.
  if (!isTapped) LogInfo("Speed tapped at level {}/{}", Level(), maxTap);
  SpeedUpgrade::Tap();
}

void FruitMaggotSpeedUpgradeMultiplier::ShowPrestigeFace(UpgradeState state) {
  // While a level is affordable, the prestige face is left in whatever state it has.
  if (state != UpgradeState::Affordable) SpeedUpgrade::ShowPrestigeFace(state);
}

}  // namespace wrigglet
