// The player's progress: every stored value with its key and default, and what follows from them.
// Saves rely on the keys, odd spellings included. Times are in seconds unless noted.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "core/state/event_countdown.h"
#include "core/state/stored_rules.h"
#include "engine/world/event.h"

namespace wrigglet {

class VariableManager : public GenericSingletonClass<VariableManager> {
 public:
  using Amount = Stored<IdleCurrency>;
  using IntList = Stored<std::vector<int>>;

  /// The balance, an earning, or a count of maggots or flies was written. The game scene connects
  /// this to `UIData::ShowUIData`.
  Event<> DisplayChanged;
  /// The text for every balance counter, on each frame of the half second in which they roll to a
  /// new balance. The game scene connects this to the counters.
  Event<const std::string&> CounterRolled;
  /// Holds the counters at their old figure, so that the roll that the last change of balance began
  /// ends in `time`, as the coins that bring the money reach them.
  void EndRollIn(Seconds time);

  // Balance and earnings.
  /// Setting a higher balance multiplies the gain by `CurrentCashMultiplier`.
  Amount PlayerCurrency{"playerCurrency",
                        Tunable<&Constant::defaultPlayerCurrency, IdleCurrency>,
                        {.beforeWrite = ScaleGainAndRollCounters, .afterWrite = RefreshDisplay}};
  /// What the next part of the current animal earns.
  Amount CurrencyPerItem{"currencyPerItem",
                         PerAnimalRow,
                         FirstAnimalEarning,
                         {.beforeRead = MoveOlderEarning, .afterWrite = RefreshDisplay}};
  Amount FruitCurrencyPerItem{
      "FruitCurrencyPerItem", PerFoodRow, FirstFoodEarning, {.afterWrite = RefreshDisplay}};
  Stored<float> LcMultiplier{"lcMultiplier", 10};
  Stored<int> RvMultiplier{"rvMultiplier", 75};
  Stored<float> RvInterval{"rvInterval", 15};
  Stored<float> ItemEarningMultiplier{"itemEarningMultiplier", 1.185F};
  Stored<float> OfflineMaxTime{"offlineMaxTime", 15};  ///< In minutes.
  Stored<float> OfflineMultiplier{"offlineMultiplier", 2};
  Amount OfflineMaxEarning{"offlineMaxEarning", 1};
  Amount OfflineCells{"offlineCells", 1};                ///< The earning on the offline panel.
  Stored<std::string> LastDateTime{"lastDateTime", ""};  ///< Of the last pause.
  Stored<bool> DoShowOffline{"doShowOffline", false};

  // Progress and levels. Indexes are in play order.
  Stored<int> CurPlayedLevel{"curPlayedLevel", 0, {.mend = WithinAnimals}};
  /// Read as stored, so look up table rows with their `At`.
  Stored<int> CurPlayedEnv{"CurPlayedEnv", 0};
  Stored<int> CurDecayedInx{"curDecayedInx", 1, kTally};
  Stored<int> CurDecayedObj{"curDecayedObj", 1, {.mend = WithinAnimals}};
  IntList ItemsEaten{"ItemsEaten",
                     std::vector<int>(),
                     {.mend = OneForEachAnimal, .beforeWrite = ReportItemsEaten}};
  Stored<int> CurFruitsPlayed{"CurFruitsPlayed", 0, {.mend = WithinFoods}};
  Stored<int> NoOfFruitsPlayed{"NoOfFruitsPlayed", 0, kTally};
  Stored<int> NoOfFruitsEaten{"NoOfFruitsEaten", 0, kTally};
  IntList FruitList{"FruitList", EveryFoodIndex};
  /// These may be short; read them with `FlagAt`.
  Stored<std::vector<bool>> HasRvAnimals{"hasRVAnimals", std::vector<bool>()};
  Stored<std::vector<bool>> HasRvFruits{"HasRvFruits", std::vector<bool>()};
  Stored<int> TotalEnv{"TotalEnv", kEnvironmentCount, {.mend = Within<1, kEnvironmentCount>}};
  Stored<int> TotalEnv3Animals{"TotalEnv3Animals", 5};
  Stored<int> PlayerLevel{
      "PlayerLevel", 0, {.mend = Within<0, kMostCounted>, .beforeWrite = ReportPlayerLevel}};
  Stored<float> PlayerLevelProgress{"PlayerLevelProgress", 0};
  /// The kind of a finished level whose reward is still to be collected; absent otherwise.
  Stored<std::string> UncollectedLevel{"uncollectedLevel", ""};

  // Time-limited levels.
  /// 0 for the honeycomb, 1 for the squid.
  Stored<int> CurTleLevel{"CurTleLevel", 0, {.mend = Within<0, 1>}};
  Stored<bool> SquidCompleted{"SquidCompleted", false};
  Stored<bool> HoneyCombCompleted{"HoneyCombCompleted", false};
  Stored<bool> IsSquidEnabled{"IsSquidEnabled", false};
  Stored<bool> IsHoneyCombEnabled{"IsHoneyCombEnabled", false};
  Stored<LocalTime> SquidEndTime{"SquidEndTime",
                                 EndAfter<&Constant::squidArrivalTime, &Constant::squidActiveTime>};
  Stored<LocalTime> HoneyCombEndTime{
      "HoneyCombEndTime",
      EndAfter<&Constant::honeyCombArrivalTime, &Constant::honeyCombActiveTime>};
  Stored<bool> WatchedSquidRv{"WatchedSquidRv", false};
  Stored<bool> WatchedHoneyCombRv{"WatchedHoneyCombRv", false};
  Stored<LocalTime> FruitEndTime{
      "FruitEndTime", EndAfter<&Constant::fruitIntervalTime, &Constant::fruitActiveTime>};
  Stored<bool> IsFruitEnabled{"IsFruitEnabled", false};

  // The colony and its upgrades on animal levels.
  Amount CurrentMaggotNo{
      "currentMaggotNo", PerEnvironment, 1, {.mend = MendColony, .afterWrite = RefreshDisplay}};
  Stored<int> SpeedTapped{"SpeedTapped", PerEnvironment, 0, kTally};
  Stored<float> SpeedUpgradeMultiplier{"speedUpgradeMultiplier", PerEnvironment,
                                       CostGrowth<&Constant::DefaultEnvSpeedCosts>};
  Amount SpeedAdditionCost{"speedAdditionCost", PerEnvironment,
                           FirstCost<&Constant::DefaultEnvSpeedCosts, 10>};
  Amount SpeedTotalCost{"speedTotalCost", PerEnvironment,
                        FirstCost<&Constant::DefaultEnvSpeedCosts, 10>};
  Stored<int> HungerTapped{"HungerTapped", PerEnvironment, 0, kTally};
  Stored<float> HungerUpgradeMultiplier{"hungerUpgradeMultiplier", PerEnvironment,
                                        CostGrowth<&Constant::DefaultEnvHungerCosts>};
  Amount HungerBaseCost{"hungerBaseCost", PerEnvironment,
                        FirstCost<&Constant::DefaultEnvHungerCosts, 5>};
  Stored<int> NumberTapped{"NumberTapped", PerEnvironment, 0, kTally};
  Stored<float> NumberUpgradeMultiplier{"noUpgradeMultiplier", PerEnvironment,
                                        CostGrowth<&Constant::DefaultEnvNumberCosts>};
  Amount NumberAdditionCost{"noAdditionCost", PerEnvironment,
                            FirstCost<&Constant::DefaultEnvNumberCosts, 5>};
  Amount NumberTotalCost{"noTotalCost", PerEnvironment,
                         FirstCost<&Constant::DefaultEnvNumberCosts, 5>};
  Stored<int> GrowFlyTapped{"GrowFlyTapped", PerEnvironment, 0, kTally};
  Amount GrowFlyBaseCost{"growFlyBaseCost", PerEnvironment,
                         FirstCost<&Constant::DefaultGrowFlyCosts, 100>};
  Stored<float> GrowFlyUpgradeMultiplier{"growFlyUpgradeMultiplier", PerEnvironment,
                                         CostGrowth<&Constant::DefaultGrowFlyCosts>};
  /// Number upgrades lost to the chicken and the crow.
  Stored<int> NormalMagDecreased{"NormalMagDecreased", PerEnvironment, NoneLostInKnownEnvironments,
                                 kTally};
  Stored<int> ReplaceSuperMag{"ReplaceSuperMag", PerEnvironment, 0, kSpecialMaggotCount};
  Stored<int> ReplaceRobotMag{"ReplaceRobotMag", PerEnvironment, 0, kSpecialMaggotCount};
  Stored<int> ReplaceNinjaMag{"ReplaceNinjaMag", PerEnvironment, 0, kSpecialMaggotCount};
  Stored<int> ReplaceWizardMag{"ReplaceWizardMag", PerEnvironment, 0, kSpecialMaggotCount};
  Stored<int> ExtraSuperMag{"extraSuperMag", PerEnvironment, 0, kSpecialMaggotCount};
  Stored<int> ExtraRobotMag{"extraRobotMag", PerEnvironment, 0, kSpecialMaggotCount};
  Stored<int> ExtraNinjaMag{"extraNinjaMag", PerEnvironment, 0, kSpecialMaggotCount};
  Stored<int> ExtraWizardMag{"extraWizardMag", PerEnvironment, 0, kSpecialMaggotCount};

  // Speed and hunger on the current object.
  Stored<float> CurSpeed{"curSpeed",
                         PerEnvironmentOnAnimals,
                         Tunable<&Constant::maggotDefaultSpeed, float>,
                         {.mend = MendSpeed}};
  Stored<float> TargetSpeed{"targetSpeed", 50};  ///< Upgrades stop raising the speed here.
  Stored<int> CanEat{"canEat", PerEnvironmentOnAnimals, 1, kTally};
  /// The time that one part takes to eat.
  Stored<float> CurHungerRate{
      "curHungerRate", PerCurrentObject, FirstHungerRate, {.beforeRead = MoveOlderHungerRate}};
  Stored<float> TargetHungerRate{"targetHungerRate", 1};
  IntList SavedAnimalHungerTaps{
      "SavedAnimalHungerTaps", std::vector<int>(), {.mend = OneForEachAnimal}};
  IntList SavedFruitHungerTaps{
      "SavedFruitHungerTaps", std::vector<int>(), {.mend = OneForEachFood}};

  // The colony and its upgrades on food levels.
  Stored<int> CurrentFruitMaggot{
      "CurrentFruitMaggot", 1, {.mend = Within<0, kMostMaggots>, .afterWrite = RefreshDisplay}};
  Stored<int> FruitSpeedTapped{"FruitSpeedTapped", 0, kTally};
  Stored<int> FruitHungerTapped{"FruitHungerTapped", 0, kTally};
  Stored<int> FruitNumberTapped{"FruitNumberTapped", 0, kTally};
  Amount FruitSpeedAdditionCost{"FruitSpeedAdditionCost",
                                FirstFoodCost<&Constant::DefaultFruitSpeedCosts>};
  Amount FruitSpeedTotalCost{"FruitSpeedTotalCost",
                             FirstFoodCost<&Constant::DefaultFruitSpeedCosts>};
  Amount FruitNumberAdditionCost{"FruitNumberAdditionCost",
                                 FirstFoodCost<&Constant::DefaultFruitMagNoCosts>};
  Amount FruitNumberTotalCost{"FruitNumberTotalCost",
                              FirstFoodCost<&Constant::DefaultFruitMagNoCosts>};
  Amount FruitNumberBaseCost{"FruitNumberBaseCost", 100};
  Stored<float> FruitNumberUpgradeMultiplier{"FruitNumberUpgradeMultiplier", 1.11F};
  Stored<int> FruitMagDecreased{"FruitMagDecreased", 0, kTally};

  // Prestige steps passed, in any environment.
  Stored<bool> SpeedPrestigeDone{"SpeedPrestigeDone", false};
  Stored<bool> HungerPrestigeDone{"HungerPrestigeDone", false};
  Stored<bool> NumberPrestigeDone{"NumberPrestigeDone", false};
  Stored<bool> FruitSpeedPrestigeDone{"FruitSpeedPrestigeDone", false};
  Stored<bool> FruitHungerPrestigeDone{"FruitHungerPrestigeDone", false};
  Stored<bool> FruitNumberPrestigeDone{"FruitNumberPrestigeDone", false};

  // Flies.
  Stored<int> CurrentFlyNo{"currentFlyNo",
                           0,
                           {.mend = MendFlyCount,
                            .beforeWrite = Within<0, kMostOfOneKind>,
                            .afterWrite = RefreshDisplay}};
  Stored<int> TotalFlyNo{"TotalFlyNo", 0, {.mend = Within<0, kMostMaggots>}};
  Stored<bool> IsGrowingFly{"isGrowingFly", false};
  Stored<float> GrowFlyCoolingTimer{"GrowFlyCoolingTimer",
                                    Tunable<&Constant::growFlyCoolingTimer, float>};
  Stored<int> GrowFlyActiveTimer{"GrowFlyActiveTimer", Tunable<&Constant::growFlyActiveTimer, int>};
  Stored<int> IsGrowFlyActive{"IsGrowFlyActive", 0};
  /// The looks that no fly has had yet, and those that one has.
  IntList FlyTextureList{
      "FlyTextureList", std::vector{0, 1, 2, 3, 4, 5}, {.mend = KeepIndexesBelow<kFlyLooks>}};
  IntList UnlockedFlyTexture{
      "UnlockedFlyTexture", std::vector<int>(), {.mend = KeepIndexesBelow<kFlyLooks>}};

  // Special maggots.
  /// The kinds still on offer: 0 super, 1 robot, 2 ninja, 3 wizard.
  IntList SpecialMaggotsApplied{
      "specialMaggotsApplied", std::vector{0, 1, 2, 3}, {.mend = KeepIndexesBelow<kSpecialKinds>}};
  Stored<int> SuperMaggot{"superMaggot", 0, kStartingMaggotCount};
  Stored<int> RobotMaggot{"robotMaggot", 0, kStartingMaggotCount};
  Stored<int> NinjaMaggot{"ninjaMaggot", 0, kStartingMaggotCount};
  Stored<int> WizardMaggot{"wizardMaggot", 0, kStartingMaggotCount};

  // Tutorials and settings.
  Stored<bool> IsTutorialOver{"isTutorialOver", false};
  Stored<bool> IsRvTutorialOver{"isRvTutorialOver", false};
  Stored<bool> IsMaggotTutorialOver{"isMaggotTutorialOver", false};
  Stored<int> IsCrowTutorialOver{"isCrowTutorialOver", 0};
  Stored<bool> EnvTutorial{"EnvTutorial", false};
  Stored<bool> IsGrowFlyRVTutorial{"IsGrowFlyRVTutorial", false};
  Stored<bool> IsFruitTutorial{"IsFruitTutorial", false};
  Stored<bool> RateUsDone{"rateUsDone", false};
  Stored<bool, OnlyOneIsTrue> IsMusicOn{"isMusicOn", true};
  Stored<bool, OnlyOneIsTrue> IsSoundOn{"isSoundOn", true};
  Stored<bool, OnlyOneIsTrue> IsVibrationOn{"isVibrationOn", true};

  // The pace of offers.
  Stored<float> InterstitialStartTime{"interstitialStartTime", 120};
  Stored<float> InterstitialFrequency{"interstitialFrequency", 60};
  Stored<float> RewardedFrequency{"rewardedFrequency", 60};
  Stored<int> InterstitialClickNeeded{"interstitialClickNeeded", 90};
  Stored<int> UserClicked{"userClicked", 0, kTally};
  Stored<bool> IsTimerBasedInterstitial{"isTimerBasedInterstitial", false};
  Stored<float> RvHungerRewardFrequency{"rvHungerRewardFrequency", 15};
  Stored<float> RvSpeedRewardFrequency{"rvSpeedRewardFrequency", 15};
  Stored<float> RvNumberRewardFrequency{"rvNumberRewardFrequency", 15};
  Stored<float> RvGrowFlyRewardFrequency{"rvGrowFlyRewardFrequency", 15};
  Stored<float> RvFeverModeFrequency{"rvFeverModeFrequency", 45};
  Stored<float> RvSpecialMaggotFrequency{"rvSpecialMaggotFrequency", 150};
  Stored<float> RvDanceDollarMaggotFrequency{"rvDanceDollarMaggotFrequency", 180};
  Stored<float> RvBubbleFrequency{"rvBubbleFrequency", 15};
  Stored<int> FreeNoTapUsed{"freeNoTapUsed", 0, kTally};
  Stored<int> FreeSpeedTapUsed{"freeSpeedTapUsed", 0, kTally};
  Stored<int> AvailableToilet{"AvailableToilet", 3, kTally};

  // Kept for the sake of older saves.
  IntList FreeTapForUpgradeMaggots{"freeTapForUpgradeMaggots", std::vector<int>()};
  IntList SetHungerLevelItemWise{"setHungerLevelItemWise", std::vector<int>()};
  IntList EarningForEachLevel{"earningForEachLevel", std::vector<int>()};
  IntList HungerCostMultiplier{"hungerCostMultiplier", std::vector<int>()};
  Stored<std::vector<float>> HungerTime{"hungerTime", std::vector<float>()};
  Amount StartSpeedUpgradeCost{"startSpeedUpgradeCost", 5};
  Amount StartNumberUpgradeCost{"startNoUpgradeCost", 5};
  Stored<int> DanceRvMultiplier{"danceRvMultiplier", 0};
  Stored<int> IsDataSynced{"IsDataSynced", 0};
  Stored<int> IsOldDataSynced{"IsOldDataSynced", 0};

  // Not stored.
  static constexpr int TotalEnv1Animals = 6;
  static constexpr int TotalEnv2Animals = 5;
  /// The animal that finishing the last level unlocked.
  int LastUnlockedIndex = 0;
  EventCountdown squid{IsSquidEnabled, SquidEndTime, WatchedSquidRv, &Constant::squidArrivalTime,
                       &Constant::squidActiveTime};
  EventCountdown honeyComb{IsHoneyCombEnabled, HoneyCombEndTime, WatchedHoneyCombRv,
                           &Constant::honeyCombArrivalTime, &Constant::honeyCombActiveTime};

  /// What every gain is multiplied by: 2 under double profit, else 1, and a tenth for each fly.
  float CurrentCashMultiplier() const;
  /// How many animals are finished.
  int CurOriginalLevelNo() const;
  /// The first animal that is unlocked and unfinished, or else the number of animals.
  int CurLevelNo() const;
  /// The furthest environment that the player has reached.
  int CurrentEnv() const;

  /// What the balance counters show: while they roll, the balance on its way from the old one.
  IdleCurrency ShownBalance() const;

  /// One frame of an event's countdown.
  void CheckSquid() { squid.Check(); }
  void CheckHoneyComb() { honeyComb.Check(); }

 private:
  friend void ScaleGainAndRollCounters(IdleCurrency& balance);
  friend void MoveOlderEarning();
  friend void MoveOlderHungerRate();

  struct CounterRoll {
    IdleCurrency from;
    IdleCurrency to;
    float elapsed = 0;
    /// Seconds before it begins.
    float wait = 0;
  };

  void Update() override;

  std::optional<CounterRoll> roll_;
  // Where earlier versions kept what is now kept for each animal.
  Amount olderEarning_{"currencyPerItem", 5};
  Stored<float> olderHungerRate_{"curHungerRate", PerEnvironment, 4};
};

}  // namespace wrigglet
