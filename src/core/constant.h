// The game's tunable values, and the names of its animation states.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/config/records.h"
#include "core/idle_currency.h"
#include "core/kinds.h"

namespace wrigglet {

/// Start-up fills the values from the remote configuration; `config/remote_config.cpp` has the key
/// and the default of each. From then on they are only read. Times are in seconds.
struct Constant {
  /// The current world's table.
  static Constant& Get();

  static constexpr std::string_view MaggotWalkAnim = "MaggotNewWalk";
  static constexpr std::string_view MaggotEatAnim = "Eating";
  static constexpr std::string_view MaggotGoing = "Going";
  static constexpr std::string_view MaggotToilet = "Toilet";
  static constexpr std::string_view MaggotComing = "Comeing";
  static constexpr std::string_view IAPMaggotWalkAnim = "SpecialMaggotWalk";
  static constexpr std::string_view IAPMaggotEatAnim = "SpecialMaggotEat";
  static constexpr std::string_view MaggotDanceAnim = "MaggotDance";
  static constexpr std::string_view MaggotVictoryAnim = "MaggotVictorySingle";
  static constexpr std::string_view MaggotDanceLoopAnim = "DanceLoop";
  static constexpr std::string_view NotAvailableAnim = "NotAvailableCash";
  static constexpr std::string_view BtnTapAnim = "BtnTapAnim";
  static constexpr std::string_view BubbleFloatAnim = "RVMaggotPump";
  static constexpr std::string_view BubbleBurst = "RvMaggotBubbleAnim";
  static constexpr std::string_view CrowFlyAnim = "root|CROW_Fly";
  static constexpr std::string_view CrowDiveAnim = "root| CROW_Dive";
  static constexpr std::string_view CrowFlyLookDownAnim = "root|CROW_Fly_look Down";
  static constexpr std::string_view ChickenIdleAnim = "Chicken_idle";
  static constexpr std::string_view ChickenWalkAnim = "Chicken_walk";
  static constexpr std::string_view FlyWalkAnim = "Flying";
  static constexpr std::string_view FlyEatAnim = "Eat";
  static constexpr std::string_view doubleProfitPos = "DoubleProfitBtnAnim";
  static constexpr std::string_view doubleProfitScl = "DoubleprofitScl";
  static constexpr std::string_view doubleSpeedPos = "DoubleSpeedBtnAnim";
  static constexpr std::string_view doubleSpeedScl = "DoubleSpeedScl";

  // Levels and their order.
  AnimalType firstAnimalToPlay{};
  std::vector<std::string> foodItemOrders;
  int fruitFirst = 0;  ///< 1 or more: the foods are played before the animals.
  int showFruit = 0;
  std::vector<bool> hasRvAnimals;  ///< In scene order: the level is unlocked by an offer.
  std::vector<bool> hasRvFruits;

  // Maggots and what they earn.
  IdleCurrency defaultPlayerCurrency;
  float maggotDefaultSpeed = 0;
  int maggotColorful = 0;
  AnimalEarningList AnimalEarning;
  FruitEarningList FruitEarning;
  HungerDetailsList AnimalHungerDetails;
  HungerDetailsList FruitHungerDetails;
  float itemEarningMultiplier = 0;

  // Rewards.
  float lcMultiplier = 0;            ///< For finishing an animal.
  float fruitLcMultiplier = 0;       ///< For finishing a food.
  float interstitialMultiplier = 0;  ///< For the pop-up in mid-level.
  float playerLevelUpIncreaseVal = 0;
  float playerLevelUpCurrencyMultiplier = 0;
  float offlineMultiplier = 0;
  float offlineMaxTime = 0;  ///< In minutes.
  int rvMultiplier = 0;

  // Upgrades. The food cost tables have one row, the others one for each environment.
  DefaultEnvCostList DefaultEnvSpeedCosts;
  DefaultEnvCostList DefaultEnvHungerCosts;
  DefaultEnvCostList DefaultEnvNumberCosts;
  DefaultEnvCostList DefaultFruitSpeedCosts;
  DefaultEnvCostList DefaultFruitHungerCosts;
  DefaultEnvCostList DefaultFruitMagNoCosts;
  UpgradeButtonDataList upgradeSpeedButtonDataList;
  UpgradeButtonDataList upgradeHungerButtonDataList;
  UpgradeButtonDataList upgradeNumberButtonDataList;
  UpgradeButtonDataList upgradeFruitSpeedButtonDataList;
  UpgradeButtonDataList upgradeFruitHungerButtonDataList;
  UpgradeButtonDataList upgradeFruitNumberButtonDataList;
  float speedUpgradeMultiplier = 0;
  float noUpgradeMultiplier = 0;
  float fruitNextMultiplier = 0;

  // Flies.
  DefaultEnvCostList DefaultGrowFlyCosts;
  float growNextMultiplier = 0;
  int growActive = 0;
  IdleCurrency growActiveCash;  ///< The balance above which growing a fly is first offered.
  int growFlyCoolingTimer = 0;
  int growFlyActiveTimer = 0;  ///< How long a grown fly lives.

  // The pace of offers.
  float interstitialStartTime = 0;
  float interstitialFrequency = 0;
  float rewardedFrequency = 0;
  int interstitialClickNeeded = 0;
  bool isTimerBasedInterstitial = false;
  float rvSpeedRewardFrequency = 0;
  float rvHungerRewardFrequency = 0;
  float rvNumberRewardFrequency = 0;
  float rvGrowFlyRewardFrequency = 0;
  float fevermodeTime = 0;
  float danceDollarTime = 0;
  float specialMaggotRvTime = 0;  ///< Has no remote key.
  float allBubbleIntervalTime = 0;
  float allRVTimeGap = 0;
  int crossPromoOn = 0;

  // Boosts.
  float dbProfitTimeAddition = 0;
  float dbProfitMaxTime = 0;
  float dbSpeedTimeAddition = 0;
  float dbSpeedMaxTime = 0;
  float feverModeActiveTime = 0;

  // Birds and toilets.
  int showCrowAnim = 0;
  float crowMinTime = 0;
  float crowMaxTime = 0;
  int showChickenAnim = 0;
  float chickenMinTime = 0;
  float chickenMaxTime = 0;
  int isToiletOn = 0;
  float toiletSpeed = 1;

  // Time-limited levels.
  int showSquid = 0;
  float squidArrivalTime = 0;
  float squidActiveTime = 0;
  int showHoneyComb = 0;
  float honeyCombArrivalTime = 0;
  float honeyCombActiveTime = 0;
  float fruitIntervalTime = 0;
  float fruitActiveTime = 0;
};

}  // namespace wrigglet
