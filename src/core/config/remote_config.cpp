#include "core/config/remote_config.h"

#include <algorithm>
#include <stdexcept>

#include "core/state/list_text.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/world/world.h"
#include "services/publisher_sdk.h"

namespace wrigglet {
namespace {

struct Price {
  float first;
  float growth;
};

/// One price for each environment.
DefaultEnvCostList Costs(std::initializer_list<Price> prices) {
  DefaultEnvCostList table;
  int environment = 0;
  for (const Price& price : prices) table.AddCost({environment++, price.first, price.growth});
  return table;
}

UpgradeButtonDataList UpgradeLimits() {
  UpgradeButtonDataList table;
  for (int environment = 0; environment < kEnvironmentCount; ++environment) {
    table.AddUpgradeData({.envInx = environment, .maxTap = 20, .prestigeMultiplier = 5});
  }
  return table;
}

/// Even steps from the first level's time to the last's.
HungerDetailsList HungerTimes(std::size_t levels) {
  constexpr double kFirst = 2;
  constexpr double kLast = 10;
  HungerDetailsList table;
  for (std::size_t level = 0; level < levels; ++level) {
    const double seconds = kFirst + (kLast - kFirst) * level / (levels - 1);
    table.AddHunger({.baseTime = static_cast<float>(seconds), .multiplier = 0.9F});
  }
  return table;
}

AnimalEarningList AnimalEarnings() {
  AnimalEarningList table;
  for (const AnimalType animal : kAnimalsInSceneOrder) {
    table.AddEarning(animal == AnimalType::Cat ? AnimalEarning{animal, 20, 1.2F}
                                               : AnimalEarning{animal, 10, 1.1F});
  }
  return table;
}

FruitEarningList FoodEarnings() {
  FruitEarningList table;
  for (const FruitType food : kFoodsInSceneOrder) {
    table.AddEarning(food == FruitType::Apple ? FruitEarning{food, 15, 1.2F}
                                              : FruitEarning{food, 10, 1.1F});
  }
  return table;
}

std::string AllFlagsSet(std::size_t count) {
  return ParsedDataBool(std::vector<bool>(count, true));
}

std::string EveryFoodName() {
  std::string names;
  for (const FruitType food : kFoodsInSceneOrder) names.append(NameOf(food)).append(",");
  names.pop_back();
  return names;
}

/// For a speed at which nothing would ever arrive otherwise.
RemoteKey AboveZero(RemoteKey row) {
  row.read = [read = row.read](std::string_view text, Constant& constant) {
    return ParseFloat(text).value_or(0) > 0 && read(text, constant);
  };
  return row;
}

std::size_t FirstRowOnly(const Constant& /*constant*/) { return 1; }

std::size_t FoodsInPlay(const Constant& constant) {
  return std::ranges::count_if(kFoodsInSceneOrder, [&](FruitType food) {
    return std::ranges::count(constant.foodItemOrders, NameOf(food)) > 0;
  });
}

std::vector<RemoteKey> GeneralKeys() {
  return {
      // First, because it decides how many rows the food tables need.
      {"FoodItemOrder", EveryFoodName(), &Constant::foodItemOrders},
      {"defaultPlayerCurrency", 2000, &Constant::defaultPlayerCurrency},
      {"hasRVAnimals", AllFlagsSet(kAnimalsInSceneOrder.size()), &Constant::hasRvAnimals},
      {"CrowMaxTime", 35, &Constant::crowMaxTime},
      {"CrowMinTime", 30, &Constant::crowMinTime},
      {"DanceDollarFrequency", 90, &Constant::danceDollarTime},
      {"IsToiletOn", 0, &Constant::isToiletOn},
      {"GrowFlyCoolingTimer", 120, &Constant::growFlyCoolingTimer},
      {"GrowFlyActiveTimer", 300, &Constant::growFlyActiveTimer},
      {"ToiletSpeed", 1.2F, &Constant::toiletSpeed},
      {"lcMultiplier", 15, &Constant::lcMultiplier},
      {"FruitIntervalTime", 30, &Constant::fruitIntervalTime},
      {"FruitActiveTime", 3600, &Constant::fruitActiveTime},
      {"DefaultFruitSpeedCosts", Costs({{10, 1.2F}}), &Constant::DefaultFruitSpeedCosts},
      {"DefaultFruitMagNoCosts", Costs({{5, 1.2F}}), &Constant::DefaultFruitMagNoCosts},
      {"DefaultFruitHungerCosts", Costs({{300, 4}}), &Constant::DefaultFruitHungerCosts},
      {"FruitNextMultiplier", 2, &Constant::fruitNextMultiplier},
      {"ShowFruit", 1, &Constant::showFruit},
      {"FruitEarning", FoodEarnings(), &Constant::FruitEarning, FoodsInPlay},
      {"FruitLCMultiplier", 15, &Constant::fruitLcMultiplier},
      {"InterstitialMultiplier", 5, &Constant::interstitialMultiplier},
      {"ChickenMaxTime", 100, &Constant::chickenMaxTime},
      {"ChickenMinTime", 50, &Constant::chickenMinTime},
      {"ShowChickenAnim", 1, &Constant::showChickenAnim},
      {"IsFruitFirst", 0, &Constant::fruitFirst},
      AboveZero({"MaggotDefaultSpeed", 7, &Constant::maggotDefaultSpeed}),
      {"UpgradeHungerButtonData", UpgradeLimits(), &Constant::upgradeHungerButtonDataList},
      {"UpgradeFruitHungerButtonData", UpgradeLimits(), &Constant::upgradeFruitHungerButtonDataList,
       FirstRowOnly},
      {"UpgradeSpeedButtonData", UpgradeLimits(), &Constant::upgradeSpeedButtonDataList},
      {"UpgradeFruitSpeedButtonData", UpgradeLimits(), &Constant::upgradeFruitSpeedButtonDataList,
       FirstRowOnly},
      {"UpgradeNumberButtonData", UpgradeLimits(), &Constant::upgradeNumberButtonDataList},
      {"UpgradeFruitNumberButtonData", UpgradeLimits(), &Constant::upgradeFruitNumberButtonDataList,
       FirstRowOnly},
      {"PlayerLevelUpIncreaseValue", 1.1F, &Constant::playerLevelUpIncreaseVal},
      {"PlayerLevelUpCurrencyMultiplier", 2.0F, &Constant::playerLevelUpCurrencyMultiplier},
      {"DoubleSpeedAddition_RV", 45.0F, &Constant::dbSpeedTimeAddition},
      {"DoubleSpeedMaxTime_RV", 300.0F, &Constant::dbSpeedMaxTime},
      {"HasRvFruits", AllFlagsSet(kFoodsInSceneOrder.size()), &Constant::hasRvFruits},
      {"FeverModeActiveTime", 70, &Constant::feverModeActiveTime},
      {"offlineMultiplier", 2, &Constant::offlineMultiplier},
      {"ShowSquid", 1, &Constant::showSquid},
      {"SquidArrivalTime", 30, &Constant::squidArrivalTime},
      {"SquidActiveTime", 3600, &Constant::squidActiveTime},
      {"ShowHoneyComb", 1, &Constant::showHoneyComb},
      {"HoneyCombArrivalTime", 30, &Constant::honeyCombArrivalTime},
      {"HoneyCombActiveTime", 7200, &Constant::honeyCombActiveTime},
  };
}

std::vector<RemoteKey> EnvironmentCostKeys() {
  return {
      {"DefaultEnvSpeedCosts", Costs({{10, 1.1F}, {100, 1.1F}, {1000, 1.1F}}),
       &Constant::DefaultEnvSpeedCosts},
      {"DefaultEnvHungerCosts", Costs({{200, 5}, {3000, 4}, {30000, 4}}),
       &Constant::DefaultEnvHungerCosts},
      {"DefaultEnvNumberCosts", Costs({{5, 1.17F}, {50, 1.2F}, {500, 1.3F}}),
       &Constant::DefaultEnvNumberCosts},
      {"DefaultGrowFlyCosts", Costs({{10, 1.1F}, {100, 1.1F}, {1000, 1.1F}}),
       &Constant::DefaultGrowFlyCosts},
      {"GrowNextMultiplier", 10, &Constant::growNextMultiplier},
      {"firstAnimalToPlay", std::string("Cat"), &Constant::firstAnimalToPlay},
      {"GrowFlyActive", 1, &Constant::growActive},
      {"GrowFlyActiveCash", 2050, &Constant::growActiveCash},
  };
}

std::vector<RemoteKey> HungerTimeKeys() {
  return {
      {"FruitHungerTime", HungerTimes(kFoodsInSceneOrder.size()), &Constant::FruitHungerDetails,
       FoodsInPlay},
      {"AnimalHungerTime", HungerTimes(kAnimalsInSceneOrder.size()),
       &Constant::AnimalHungerDetails},
  };
}

std::vector<RemoteKey> EarningKeys() {
  return {
      {"AnimalEarning", AnimalEarnings(), &Constant::AnimalEarning},
  };
}

std::vector<RemoteKey> AllVariablesKeys() {
  return {
      {"speedUpgradeMultiplier", 1.2F, &Constant::speedUpgradeMultiplier},
      {"noUpgradeMultiplier", 1.11F, &Constant::noUpgradeMultiplier},
      {"rvInterval", 15},
      {"rvMultiplier", 75, &Constant::rvMultiplier},
      {"offlineMaxTime", 15, &Constant::offlineMaxTime},
      {"interstitialStartTime", 120, &Constant::interstitialStartTime},
      {"interstitialFrequency", 60, &Constant::interstitialFrequency},
      {"rewardedFrequency", 60, &Constant::rewardedFrequency},
      {"interstitialClickNeeded", 90, &Constant::interstitialClickNeeded},
      {"isTimerBasedInterstitial", false, &Constant::isTimerBasedInterstitial},
      {"rvHungerRewardFrequency", 15, &Constant::rvHungerRewardFrequency},
      {"rvSpeedRewardFrequency", 10, &Constant::rvSpeedRewardFrequency},
      {"rvNumberRewardFrequency", 10, &Constant::rvNumberRewardFrequency},
      {"rvGrowFlyRewardFrequency", 10, &Constant::rvGrowFlyRewardFrequency},
      {"itemEarningMultiplier", 1.185F, &Constant::itemEarningMultiplier},
      {"AllRVShowTimeGap", 60, &Constant::allRVTimeGap},
      {"DoubleProfitAddition_RV", 45, &Constant::dbProfitTimeAddition},
      {"DoubleProfitMaxTime_RV", 300, &Constant::dbProfitMaxTime},
      {"FeverModeFrequency", 45, &Constant::fevermodeTime},
      {"AllBubbleInterval", 15, &Constant::allBubbleIntervalTime},
      {"ShowCrowAnim", 1, &Constant::showCrowAnim},
      {"ColorfulMaggots", 1, &Constant::maggotColorful},
      {"CrossPromoOn", 0, &Constant::crossPromoOn},
  };
}

void UseDefault(const RemoteKey& row) { row.read(RemoteText(row.fallback), Constant::Get()); }

}  // namespace

RemoteConfigGroup::RemoteConfigGroup(const RemoteSource& source, std::vector<RemoteKey> keys)
    : source_(source), keys_(std::move(keys)) {}

void RemoteConfigGroup::Before(RemoteDefaults& dict) {
  for (const RemoteKey& row : keys_) {
    if (!dict.emplace(row.key, row.fallback).second) {
      throw std::logic_error(fmt::format("the remote key \"{}\" is registered twice", row.key));
    }
  }
  UseDefaults();
}

void RemoteConfigGroup::After() {
  for (const RemoteKey& row : keys_) {
    if (row.read(TextOf(row.key), Constant::Get())) continue;
    LogWarning("The remote value of \"{}\" cannot be used; its default applies", row.key);
    UseDefault(row);
  }
}

void RemoteConfigGroup::UseDefaults() { std::ranges::for_each(keys_, UseDefault); }

GeneralRemoteConfig::GeneralRemoteConfig()
    : RemoteConfigGroup(World::Current().Service<RemoteConfigService>(), GeneralKeys()) {}

EnvironmentCostRemoteConfig::EnvironmentCostRemoteConfig()
    : RemoteConfigGroup(World::Current().Service<RemoteConfigService>(), EnvironmentCostKeys()) {}

HungerTimeRemoteConfig::HungerTimeRemoteConfig()
    : RemoteConfigGroup(World::Current().Service<RemoteConfigService>(), HungerTimeKeys()) {}

EarningRemoteConfig::EarningRemoteConfig()
    : RemoteConfigGroup(World::Current().Service<RemoteConfigService>(), EarningKeys()) {}

AllVariablesRemoteConfig::AllVariablesRemoteConfig()
    : RemoteConfigGroup(World::Current().Service<PublisherSdk>(), AllVariablesKeys()) {}

void GeneralRemoteConfig::After() {
  RemoteConfigGroup::After();
  LogInfo("Constant.playerLevelUpIncreaseVal{}", Constant::Get().playerLevelUpIncreaseVal);
  LogInfo("Constant.playerLevelUpCurrencyMultiplier{}", TextOf("PlayerLevelUpCurrencyMultiplier"));
  LogInfo("Constant.dbSpeedTimeAddition{}", TextOf("DoubleSpeedAddition_RV"));
  LogInfo("Constant.dbSpeedMaxTime{}", TextOf("DoubleSpeedMaxTime_RV"));
}

void HungerTimeRemoteConfig::Before(RemoteDefaults& dict) {
  RemoteConfigGroup::Before(dict);
  LogInfo("AnimalHungerTime***************{}", ToRecordJson(Constant::Get().AnimalHungerDetails));
}

void UseDefaultRemoteConfig() {
  GeneralRemoteConfig().UseDefaults();
  EnvironmentCostRemoteConfig().UseDefaults();
  HungerTimeRemoteConfig().UseDefaults();
  EarningRemoteConfig().UseDefaults();
  AllVariablesRemoteConfig().UseDefaults();
}

}  // namespace wrigglet
