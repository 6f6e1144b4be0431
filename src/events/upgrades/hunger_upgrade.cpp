/*
 * Shortens the time of a bite with each level, for animals and for fruit. Both run the same code,
 * and a constant Row of member pointers names the stored values and tables that each uses. The
 * level belongs to the object being played, while the price follows a count shared by several
 * objects. Advance raises both and stores the new time.
 */
#include "events/upgrades/hunger_upgrade.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "events/upgrades/prices.h"
#include "maggots/base_maggot_handler.h"

namespace wrigglet {

struct HungerUpgrade::Row {
  UpgradeRow button;
  /// The levels bought on all the objects that share the price.
  Stored<int> VariableManager::*tapped;
  // A function, so that costs are looked up when a price is needed and not when the row is built.
  DefaultEnvCost (*costs)();
  /// The place of the object being played in `levels` and `times`.
  Stored<int> VariableManager::*played;
  VariableManager::IntList VariableManager::*levels;
  HungerDetailsList Constant::*times;
};

namespace {

constexpr float kShortestBiteSeconds = 1;
constexpr int kLastPrestigeLevel = 26;

DefaultEnvCost StoredAnimalCosts() {
  const auto& vm = VariableManager::Instance();
  return {.cost = vm.HungerBaseCost, .costMultiplier = vm.HungerUpgradeMultiplier};
}

// Leaves isForFood at its default, by which ShortenBites tells this row from the other.
constexpr HungerUpgrade::Row kAnimalHunger{
    .button = {.limits = &Constant::upgradeHungerButtonDataList,
               .prestigeDone = &VariableManager::HungerPrestigeDone,
               .offerTimer = &GameData::gameHungryRVFrequency,
               .arrows = &BaseMaggotHandler::hungerArrowEffect,
               .chargesFirst = true,
               .reportsFirst = true,
               .pressedEvent = "HungerButtonPressed",
               .rewardEvent = "Rv_upgradehunger",
               .prestigeEvent = "Rv_PrestigeHunger"},
    .tapped = &VariableManager::HungerTapped,
    .costs = StoredAnimalCosts,
    .played = &VariableManager::CurPlayedLevel,
    .levels = &VariableManager::SavedAnimalHungerTaps,
    .times = &Constant::AnimalHungerDetails,
};

// Entry 0 of the costs serves every fruit, so the price varies only with the shared count.
constexpr HungerUpgrade::Row kFoodHunger{
    .button = {.isForFood = true,
               .limits = &Constant::upgradeFruitHungerButtonDataList,
               .prestigeDone = &VariableManager::FruitHungerPrestigeDone,
               .offerTimer = &GameData::gameHungryRVFrequency,
               .arrows = &BaseMaggotHandler::hungerArrowEffect,
               .pressedEvent = "FruitHungerButtonPressed",
               .rewardEvent = "Rv_upgradeFruitHunger",
               .prestigeEvent = "Rv_PrestigeFruitHunger"},
    .tapped = &VariableManager::FruitHungerTapped,
    .costs = [] { return Constant::Get().DefaultFruitHungerCosts.At(0); },
    .played = &VariableManager::CurFruitsPlayed,
    .levels = &VariableManager::SavedFruitHungerTaps,
    .times = &Constant::FruitHungerDetails,
};

}  // namespace

HungerUpgrade::HungerUpgrade(const Row& row) : LevelUpgradeHandler(row.button), hunger_(row) {}
HungerUpgradeHandler::HungerUpgradeHandler() : HungerUpgrade(kAnimalHunger) {}
FruitMaggotHungerUpgradeMultiplier::FruitMaggotHungerUpgradeMultiplier()
    : HungerUpgrade(kFoodHunger) {}

int HungerUpgrade::Level() const {
  const auto& vm = VariableManager::Instance();
  return NearestRow((vm.*hunger_.levels).Get(), vm.*hunger_.played);
}

IdleCurrency HungerUpgrade::Price() const {
  // The count spans objects, so moving on to a new one does not bring the price back down.
  const DefaultEnvCost costs = hunger_.costs();
  const IdleCurrency price =
      Grown(costs.cost, costs.costMultiplier, VariableManager::Instance().*hunger_.tapped);
  // Rounded as the stored balance is, or a balance of exactly the price could fall a hair short.
  return IdleCurrency::FromStoredText(price.ToStoredText()).value_or(price);
}

void HungerUpgrade::Advance() {
  auto& vm = VariableManager::Instance();
  // Works on a copy, so that the stored list still has the old level while ShortenBites runs.
  std::vector<int> levels = vm.*hunger_.levels;
  // An object without an entry in the list makes at() throw, before anything has been stored.
  const int level = ++levels.at(vm.*hunger_.played);
  // First, because the time of a bite follows the stored level until it has been stored itself.
  ShortenBites(level);
  vm.*hunger_.levels = std::move(levels);
  vm.*hunger_.tapped += 1;
  vm.CanEat += 1;
  // Levels between the two bounds leave the flag as it is. If maxTap were 20, levels 21 to 25
  // would not touch it and 26 would set it.
  if (level <= maxTap) {
    SetPrestigeDone(false);
  } else if (level >= kLastPrestigeLevel) {
    SetPrestigeDone(true);
  }
}

void HungerUpgrade::ShortenBites(int level) const {
  auto& vm = VariableManager::Instance();
  const HungerDetails& time = (Constant::Get().*hunger_.times).At(vm.*hunger_.played);
  // Capped at maxTap, so further levels on an animal give the same time again.
  const auto steps = static_cast<float>(std::min(level, maxTap));
  // Past maxTap a fruit keeps the time now stored instead of working it out from its table.
  const bool keepsTime = level > maxTap && hunger_.button.isForFood;
  // Starts from the base time, not the current one: 4 seconds with a multiplier of 0.9 make 4 *
  // 0.81 = 3.24 at level 2.
  const float seconds =
      keepsTime ? vm.CurHungerRate.Get() : time.baseTime * std::pow(time.multiplier, steps);
  // The floor holds for a kept time too: 0.8 would be stored as 1.
  vm.CurHungerRate = std::max(seconds, kShortestBiteSeconds);
}

void HungerUpgradeHandler::PutRewardFaceAway(UpgradeState state) {
  // Until IsRvTutorialOver is set, an unaffordable price changes nothing here; other states go on
  // to the base class.
  if (state == UpgradeState::Unaffordable && !VariableManager::Instance().IsRvTutorialOver) return;
  HungerUpgrade::PutRewardFaceAway(state);
}

}  // namespace wrigglet
