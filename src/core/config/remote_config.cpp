/*
 * Lists the game's tunables with their keys, defaults, fields in Constant and permitted ranges,
 * and moves remote values into those fields. The RemoteConfigGroup subclasses differ in their keys
 * and in the service that they read from. Before adds a group's defaults to the caller's
 * dictionary and applies them, so Constant is usable before remote values are read; After then
 * reads those values and falls back to the default row by row. Defaults pass through the same
 * reading step as remote text. The food tables take their row count from `foodItemOrders`, so the
 * order of rows and groups matters.
 */
#include "core/config/remote_config.h"

#include <algorithm>
#include <stdexcept>

#include "core/state/list_text.h"
#include "core/state/stored_rules.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/world/world.h"
#include "services/publisher_sdk.h"

namespace wrigglet {
namespace {

// What each kind of tunable may be. Anything beyond these is a slip of the finger, and would show
// as nonsense on some panel or stall the game.

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
// 86,400 seconds, which makes kSeason 8,640,000. The cap on offline time is in minutes instead,
// hence its division: 7 * 86,400 / 60 = 10,080.
constexpr double kDay = 24 * kHour;
/// Longer than anyone plays between two updates of the configuration.
constexpr double kSeason = 100 * kDay;

/// Seconds until something first happens; 0 is at once.
constexpr Sane kWait = From(0, kSeason);
/// Seconds between two of something.
constexpr Sane kInterval = From(1, kSeason);
/// Seconds that something lasts.
constexpr Sane kLength = Above(0, kSeason);
/// Seconds that a boost adds, or lasts at most.
constexpr Sane kBoost = Above(0, kDay);
/// The cap on time away that earns, in minutes: up to a week.
constexpr Sane kOfflineMinutes = Above(0, 7 * kDay / kMinute);
/// 0 is off, 1 is on.
constexpr Sane kSwitch = From(0, 1);
/// Below 0 the map opens first, 0 starts with the animals and 1 with the foods.
constexpr Sane kLevelOrder = From(-1, 1);
/// A maggot's pace, up to the super maggot's.
constexpr Sane kSpeed = Above(0, 100);
/// How fast the toilet's animation plays.
constexpr Sane kPace = Above(0, 10);
/// A reward as a multiple of a price or of the colony.
constexpr Sane kReward = Above(0, 1e6);
/// The factor between successive prices.
constexpr Sane kCostGrowth = Above(0, 1000);
/// A share or a step in per cent.
constexpr Sane kPerCent = Above(0, 100);
/// Taps before an offer.
constexpr Sane kClicks = From(1, kMostCounted);
/// Balances to start from or to reach, in coins: far above any that a level begins with.
constexpr Sane kAmount = From(0, 1e15);

// The same for the rows of the tables.

/// A first price or a first earning: nothing is free, and every bite pays.
constexpr Sane kPrice = Above(0, kAmount.most);
/// Seconds that a part takes to eat, before upgrades.
constexpr Sane kBiteTime = Above(0, kHour);
/// What each hunger upgrade does to that time; it never makes eating slower.
constexpr Sane kBiteFactor = From(0, 1);
/// The per cent by which an earning grows with every bite.
constexpr Sane kEarningGrowth = From(0, 100);
/// Buys of an upgrade before its prestige step.
constexpr Sane kUpgradeSteps = From(1, kMostOfOneKind);

// True for a table without rows as well; how many rows a table needs is a separate matter, given
// by functions such as FoodsInPlay.
bool HoldsAll(const auto& rows, auto isSane) { return std::ranges::all_of(rows, isSane); }

struct Price {
  float first;
  float growth;
};

/// One price for each environment.
DefaultEnvCostList Costs(std::initializer_list<Price> prices) {
  // The position in the list becomes `envInx`, and At also looks rows up by position, so prices
  // must stand in the order of the environments. With `{{10, 1.1F}, {100, 1.1F}}` environment 1
  // starts at 100. A list of one price serves every environment, because NearestRow clamps the
  // index.
  DefaultEnvCostList table;
  int environment = 0;
  for (const Price& price : prices) table.AddCost({environment++, price.first, price.growth});
  return table;
}

// Gives every environment the same limits: 20 buys before the prestige step.
UpgradeButtonDataList UpgradeLimits() {
  UpgradeButtonDataList table;
  for (int environment = 0; environment < kEnvironmentCount; ++environment) {
    table.AddUpgradeData({.envInx = environment, .maxTap = 20, .prestigeMultiplier = 5});
  }
  return table;
}

/// Even steps from the first level's time to the last's.
HungerDetailsList HungerTimes(std::size_t levels) {
  // With 5 levels the times are 2, 4, 6, 8 and 10 seconds. `levels` must not be 1, since the span
  // is divided by `levels - 1`. The factor of 0.9 takes a tenth off with each hunger upgrade, so
  // 10 seconds become 9 and then 8.1.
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

// Rows are in scene order here too. The apple starts at 15 and the other foods at 10.
FruitEarningList FoodEarnings() {
  FruitEarningList table;
  for (const FruitType food : kFoodsInSceneOrder) {
    table.AddEarning(food == FruitType::Apple ? FruitEarning{food, 15, 1.2F}
                                              : FruitEarning{food, 10, 1.1F});
  }
  return table;
}

// Makes one flag for each item, since FlagAt takes a flag missing from a short list as false.
std::string AllFlagsSet(std::size_t count) {
  return ParsedDataBool(std::vector<bool>(count, true));
}

// Joins the names with commas and drops the last comma, which requires at least one food in the
// scene order.
std::string EveryFoodName() {
  std::string names;
  for (const FruitType food : kFoodsInSceneOrder) names.append(NameOf(food)).append(",");
  names.pop_back();
  return names;
}

// For the foods' upgrade limits, where a single row is enough although the default brings one for
// each environment.
std::size_t FirstRowOnly(const Constant& /*constant*/) { return 1; }

// Goes through the known foods and looks for each in the configured order, so a name listed twice
// counts once and an unknown name not at all. The result depends on what `foodItemOrders` holds at
// the time of the call.
std::size_t FoodsInPlay(const Constant& constant) {
  return std::ranges::count_if(kFoodsInSceneOrder, [&](FruitType food) {
    return std::ranges::count(constant.foodItemOrders, NameOf(food)) > 0;
  });
}

// A row gives the key, the default, the field, and then either a range for a number or a function
// for the number of table rows needed. Rows are applied from top to bottom. A default has to meet
// its own row's conditions, or UseDefault throws.
std::vector<RemoteKey> GeneralKeys() {
  return {
      // First, because it decides how many rows the food tables need.
      {"FoodItemOrder", EveryFoodName(), &Constant::foodItemOrders},
      {"defaultPlayerCurrency", 2000, &Constant::defaultPlayerCurrency, kAmount},
      {"hasRVAnimals", AllFlagsSet(kAnimalsInSceneOrder.size()), &Constant::hasRvAnimals},
      {"CrowMaxTime", 35, &Constant::crowMaxTime, kInterval},
      {"CrowMinTime", 30, &Constant::crowMinTime, kInterval},
      {"DanceDollarFrequency", 90, &Constant::danceDollarTime, kInterval},
      {"IsToiletOn", 0, &Constant::isToiletOn, kSwitch},
      {"GrowFlyCoolingTimer", 120, &Constant::growFlyCoolingTimer, kWait},
      {"GrowFlyActiveTimer", 300, &Constant::growFlyActiveTimer, kLength},
      {"ToiletSpeed", 1.2F, &Constant::toiletSpeed, kPace},
      {"lcMultiplier", 15, &Constant::lcMultiplier, kReward},
      {"FruitIntervalTime", 30, &Constant::fruitIntervalTime, kWait},
      {"FruitActiveTime", 3600, &Constant::fruitActiveTime, kLength},
      {"DefaultFruitSpeedCosts", Costs({{10, 1.2F}}), &Constant::DefaultFruitSpeedCosts},
      {"DefaultFruitMagNoCosts", Costs({{5, 1.2F}}), &Constant::DefaultFruitMagNoCosts},
      {"DefaultFruitHungerCosts", Costs({{300, 4}}), &Constant::DefaultFruitHungerCosts},
      {"FruitNextMultiplier", 2, &Constant::fruitNextMultiplier, kCostGrowth},
      {"ShowFruit", 1, &Constant::showFruit, kSwitch},
      {"FruitEarning", FoodEarnings(), &Constant::FruitEarning, FoodsInPlay},
      {"FruitLCMultiplier", 15, &Constant::fruitLcMultiplier, kReward},
      {"InterstitialMultiplier", 5, &Constant::interstitialMultiplier, kReward},
      {"ChickenMaxTime", 100, &Constant::chickenMaxTime, kInterval},
      {"ChickenMinTime", 50, &Constant::chickenMinTime, kInterval},
      {"ShowChickenAnim", 1, &Constant::showChickenAnim, kSwitch},
      {"IsFruitFirst", 0, &Constant::fruitFirst, kLevelOrder},
      {"MaggotDefaultSpeed", 7, &Constant::maggotDefaultSpeed, kSpeed},
      {"UpgradeHungerButtonData", UpgradeLimits(), &Constant::upgradeHungerButtonDataList},
      {"UpgradeFruitHungerButtonData", UpgradeLimits(), &Constant::upgradeFruitHungerButtonDataList,
       FirstRowOnly},
      {"UpgradeSpeedButtonData", UpgradeLimits(), &Constant::upgradeSpeedButtonDataList},
      {"UpgradeFruitSpeedButtonData", UpgradeLimits(), &Constant::upgradeFruitSpeedButtonDataList,
       FirstRowOnly},
      {"UpgradeNumberButtonData", UpgradeLimits(), &Constant::upgradeNumberButtonDataList},
      {"UpgradeFruitNumberButtonData", UpgradeLimits(), &Constant::upgradeFruitNumberButtonDataList,
       FirstRowOnly},
      {"PlayerLevelUpIncreaseValue", 1.1F, &Constant::playerLevelUpIncreaseVal, kPerCent},
      {"PlayerLevelUpCurrencyMultiplier", 2.0F, &Constant::playerLevelUpCurrencyMultiplier,
       kReward},
      {"DoubleSpeedAddition_RV", 45.0F, &Constant::dbSpeedTimeAddition, kBoost},
      {"DoubleSpeedMaxTime_RV", 300.0F, &Constant::dbSpeedMaxTime, kBoost},
      {"HasRvFruits", AllFlagsSet(kFoodsInSceneOrder.size()), &Constant::hasRvFruits},
      {"FeverModeActiveTime", 70, &Constant::feverModeActiveTime, kBoost},
      {"offlineMultiplier", 2, &Constant::offlineMultiplier, kReward},
      {"ShowSquid", 1, &Constant::showSquid, kSwitch},
      {"SquidArrivalTime", 30, &Constant::squidArrivalTime, kWait},
      {"SquidActiveTime", 3600, &Constant::squidActiveTime, kLength},
      {"ShowHoneyComb", 1, &Constant::showHoneyComb, kSwitch},
      {"HoneyCombArrivalTime", 30, &Constant::honeyCombArrivalTime, kWait},
      {"HoneyCombActiveTime", 7200, &Constant::honeyCombActiveTime, kLength},
  };
}

// The cost tables hold one price for each of three environments. In the first one a hunger upgrade
// costs 200, and with a factor of 5 the next costs 200 * 5 = 1000.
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
      {"GrowNextMultiplier", 10, &Constant::growNextMultiplier, kCostGrowth},
      {"firstAnimalToPlay", std::string("Cat"), &Constant::firstAnimalToPlay},
      {"GrowFlyActive", 1, &Constant::growActive, kSwitch},
      {"GrowFlyActiveCash", 2050, &Constant::growActiveCash, kAmount},
  };
}

// FoodsInPlay needs `foodItemOrders`, which belongs to GeneralKeys, so that group has to be
// applied before this one.
std::vector<RemoteKey> HungerTimeKeys() {
  return {
      {"FruitHungerTime", HungerTimes(kFoodsInSceneOrder.size()), &Constant::FruitHungerDetails,
       FoodsInPlay},
      {"AnimalHungerTime", HungerTimes(kAnimalsInSceneOrder.size()),
       &Constant::AnimalHungerDetails},
  };
}

// Only the animals' earnings are here; the foods' are in GeneralKeys, below the food order that
// sets their row count.
std::vector<RemoteKey> EarningKeys() {
  return {
      {"AnimalEarning", AnimalEarnings(), &Constant::AnimalEarning},
  };
}

// The `rvInterval` row names no field, so its default goes into the dictionary but sets nothing in
// Constant. `offlineMaxTime` counts minutes, while the intervals and waits around it count
// seconds.
std::vector<RemoteKey> AllVariablesKeys() {
  return {
      {"speedUpgradeMultiplier", 1.2F, &Constant::speedUpgradeMultiplier, kCostGrowth},
      {"noUpgradeMultiplier", 1.11F, &Constant::noUpgradeMultiplier, kCostGrowth},
      {"rvInterval", 15},
      {"rvMultiplier", 75, &Constant::rvMultiplier, kPerCent},
      {"offlineMaxTime", 15, &Constant::offlineMaxTime, kOfflineMinutes},
      {"interstitialStartTime", 120, &Constant::interstitialStartTime, kWait},
      {"interstitialFrequency", 60, &Constant::interstitialFrequency, kInterval},
      {"rewardedFrequency", 60, &Constant::rewardedFrequency, kInterval},
      {"interstitialClickNeeded", 90, &Constant::interstitialClickNeeded, kClicks},
      {"isTimerBasedInterstitial", false, &Constant::isTimerBasedInterstitial},
      {"rvHungerRewardFrequency", 15, &Constant::rvHungerRewardFrequency, kInterval},
      {"rvSpeedRewardFrequency", 10, &Constant::rvSpeedRewardFrequency, kInterval},
      {"rvNumberRewardFrequency", 10, &Constant::rvNumberRewardFrequency, kInterval},
      {"rvGrowFlyRewardFrequency", 10, &Constant::rvGrowFlyRewardFrequency, kInterval},
      {"itemEarningMultiplier", 1.185F, &Constant::itemEarningMultiplier, kCostGrowth},
      {"AllRVShowTimeGap", 60, &Constant::allRVTimeGap, kInterval},
      {"DoubleProfitAddition_RV", 45, &Constant::dbProfitTimeAddition, kBoost},
      {"DoubleProfitMaxTime_RV", 300, &Constant::dbProfitMaxTime, kBoost},
      {"FeverModeFrequency", 45, &Constant::fevermodeTime, kInterval},
      {"AllBubbleInterval", 15, &Constant::allBubbleIntervalTime, kInterval},
      {"ShowCrowAnim", 1, &Constant::showCrowAnim, kSwitch},
      {"ColorfulMaggots", 1, &Constant::maggotColorful, kSwitch},
      {"CrossPromoOn", 0, &Constant::crossPromoOn, kSwitch},
  };
}

// Turns the default into text and reads it like a remote value, so both meet the same checks. A
// refusal can only come from the lists above and not from a service, which is why it throws
// instead of logging a warning.
void UseDefault(const RemoteKey& row) {
  if (!row.read(RemoteText(row.fallback), Constant::Get())) {
    throw std::logic_error(
        fmt::format("the default of the remote key \"{}\" is unusable", row.key));
  }
}

}  // namespace

// One bad row makes the whole table unusable. `envInx` is not looked at, because lookups go by a
// row's position.
bool IsSane(const DefaultEnvCostList& table) {
  return HoldsAll(table.Costs, [](const DefaultEnvCost& row) {
    return kPrice.Holds(row.cost.RealValue()) && kCostGrowth.Holds(row.costMultiplier);
  });
}

// The factor may be 1, which leaves the time as it is, but no more: 0.9 passes and 1.1 does not.
bool IsSane(const HungerDetailsList& table) {
  return HoldsAll(table.HungerTimes, [](const HungerDetails& row) {
    return kBiteTime.Holds(row.baseTime) && kBiteFactor.Holds(row.multiplier);
  });
}

// Growth of 0 is allowed and keeps the earning level, whereas the first earning itself must be
// above 0.
bool IsSane(const AnimalEarningList& table) {
  return HoldsAll(table.AnimalEarnings, [](const AnimalEarning& row) {
    return kPrice.Holds(row.earning.RealValue()) && kEarningGrowth.Holds(row.multiplier);
  });
}

bool IsSane(const FruitEarningList& table) {
  return HoldsAll(table.FruitEarnings, [](const FruitEarning& row) {
    return kPrice.Holds(row.earning.RealValue()) && kEarningGrowth.Holds(row.multiplier);
  });
}

// At least one buy must be possible before the prestige step.
bool IsSane(const UpgradeButtonDataList& table) {
  return HoldsAll(table.UpgradeButtons, [](const UpgradeButtonData& row) {
    return kUpgradeSteps.Holds(row.maxTap) && kPerCent.Holds(row.prestigeMultiplier);
  });
}

RemoteConfigGroup::RemoteConfigGroup(const RemoteSource& source, std::vector<RemoteKey> keys)
    : source_(source), keys_(std::move(keys)) {}

// The dictionary can be shared by several groups, and emplace leaves an existing entry alone.
// Without the check, a second row with the same key would lose its default unnoticed. The group's
// defaults reach Constant only after all its keys have been added.
void RemoteConfigGroup::Before(RemoteDefaults& dict) {
  for (const RemoteKey& row : keys_) {
    if (!dict.emplace(row.key, row.fallback).second) {
      throw std::logic_error(fmt::format("the remote key \"{}\" is registered twice", row.key));
    }
  }
  UseDefaults();
}

// Handles each row on its own, so one unusable value does not affect the rest. For example, a
// `CrowMaxTime` of 0 lies below the least interval of 1, so a warning is logged and 35 applies.
void RemoteConfigGroup::After() {
  for (const RemoteKey& row : keys_) {
    // A successful read has already stored the value in Constant.
    if (row.read(TextOf(row.key), Constant::Get())) continue;
    // Rows without a described range get the plain message, since there is no condition to quote.
    if (row.expected.empty()) {
      LogWarning("The remote value of \"{}\" cannot be used; its default applies", row.key);
    } else {
      LogWarning("The remote value of \"{}\" must be a number {}; its default {} applies", row.key,
                 row.expected, RemoteText(row.fallback));
    }
    // Sets the field again, because it may hold a value from an earlier call.
    UseDefault(row);
  }
}

// Needs neither a dictionary nor any text from the source, so it also works without Before and
// After.
void RemoteConfigGroup::UseDefaults() { std::ranges::for_each(keys_, UseDefault); }

// The service is looked up during construction, so the current World must already have it, even if
// only UseDefaults is called.
GeneralRemoteConfig::GeneralRemoteConfig()
    : RemoteConfigGroup(World::Current().Service<RemoteConfigService>(), GeneralKeys()) {}

EnvironmentCostRemoteConfig::EnvironmentCostRemoteConfig()
    : RemoteConfigGroup(World::Current().Service<RemoteConfigService>(), EnvironmentCostKeys()) {}

HungerTimeRemoteConfig::HungerTimeRemoteConfig()
    : RemoteConfigGroup(World::Current().Service<RemoteConfigService>(), HungerTimeKeys()) {}

EarningRemoteConfig::EarningRemoteConfig()
    : RemoteConfigGroup(World::Current().Service<RemoteConfigService>(), EarningKeys()) {}

// The one group that reads from the publisher's kit instead of the remote configuration service.
AllVariablesRemoteConfig::AllVariablesRemoteConfig()
    : RemoteConfigGroup(World::Current().Service<PublisherSdk>(), AllVariablesKeys()) {}

// The base call comes first so that the first line logs the value now in use. The other three log
// the source's own text, which differs from Constant where a value was refused.
void GeneralRemoteConfig::After() {
  RemoteConfigGroup::After();
  LogInfo("Constant.playerLevelUpIncreaseVal{}", Constant::Get().playerLevelUpIncreaseVal);
  LogInfo("Constant.playerLevelUpCurrencyMultiplier{}", TextOf("PlayerLevelUpCurrencyMultiplier"));
  LogInfo("Constant.dbSpeedTimeAddition{}", TextOf("DoubleSpeedAddition_RV"));
  LogInfo("Constant.dbSpeedMaxTime{}", TextOf("DoubleSpeedMaxTime_RV"));
}

// The base call fills AnimalHungerDetails, so it has to come before the table is logged.
void HungerTimeRemoteConfig::Before(RemoteDefaults& dict) {
  RemoteConfigGroup::Before(dict);
  LogInfo("AnimalHungerTime***************{}", ToRecordJson(Constant::Get().AnimalHungerDetails));
}

// Fills Constant from the defaults alone. The general group goes first because the food rows of
// the hunger times depend on its food order. The groups are temporaries: what they set stays in
// Constant.
void UseDefaultRemoteConfig() {
  GeneralRemoteConfig().UseDefaults();
  EnvironmentCostRemoteConfig().UseDefaults();
  HungerTimeRemoteConfig().UseDefaults();
  EarningRemoteConfig().UseDefaults();
  AllVariablesRemoteConfig().UseDefaults();
}

}  // namespace wrigglet
