// The single JSON file in which early versions kept a player's progress. Fields are spelled as in
// that file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/idle_currency.h"

namespace wrigglet {

/// The legacy file. Reading and writing throw `FileError`.
struct FileClass {
  /// Empty when the game runs without a data folder.
  static std::filesystem::path FilePath();
  // Lets a caller tell a player without a legacy save from a read that failed, without having to
  // catch an error.
  static bool FileExists();
  static std::string LoadData();
  // The text becomes the whole content of the file, so pass a complete record, such as the result
  // of ToJson.
  static void SaveData(std::string_view text);
};

// Progress of the speed upgrade, nested in the file under "speedData". CopyToStore carries over
// all of it.
struct SpeedData {
  int tapped = 0;
  IdleCurrency startSpeedUpgradeCost;
  float speedUpgradeMultiplier = 0;
  IdleCurrency speedAdditionCost;
  IdleCurrency speedTotalCost;

  void SetDefault();
};

// Progress of the hunger upgrade. Unlike the other two upgrades it has lists beside its single
// costs.
struct HungerData {
  int tapped = 0;
  IdleCurrency startHungerUpgradeCost;
  float hungerUpgradeMultiplier = 0;
  IdleCurrency hungerAdditionCost;
  IdleCurrency hungerTotalCost;
  std::vector<IdleCurrency> hungerCosts;
  // Copied to the store, whereas hungerCosts above is not.
  std::vector<float> hungerTime;

  void SetDefault();
};

// Progress of the upgrade that the store calls Number; "no" is the file's short form of it.
struct ItemNumberData {
  int tapped = 0;
  IdleCurrency startNoUpgradeCost;
  float noUpgradeMultiplier = 0;
  IdleCurrency noAdditionCost;
  IdleCurrency noTotalCost;

  void SetDefault();
};

// Read from and written to the file, but not passed on to the store.
struct OfflineUpgrade {
  int timeTapped = 0;
  int earningTapped = 0;
  IdleCurrency timeBaseValue;
  IdleCurrency earningBaseValue;
  float timeUpgradeMultiplier = 0;
  float earningUpgradeMultiplier = 0;

  void SetDefault();
};

// The whole save as one record: flat values first, then four nested ones. Numbers and flags start
// at zero or false, except for two multipliers. A field that CopyToStore does not mention is still
// needed here, so that reading and rewriting a save does not lose it.
struct PlayerDetails {
  IdleCurrency playerCurrency;
  // Stays in the record; only the currency and the amount per item go to the store.
  IdleCurrency currencyPerSec;
  IdleCurrency currencyPerItem;
  float curSpeed = 0;
  float targetSpeed = 0;
  float curHungerRate = 0;
  float targetHungerRate = 0;
  IdleCurrency currentMaggotNo;
  IdleCurrency targetMaggotNo;
  int canEat = 0;
  int curDecayedObj = 0;
  // Not copied, although curDecayedObj and curDecayedInx are.
  int totalDecayedObj = 0;
  int curDecayedInx = 0;
  int curLevelNo = 0;
  int userTapCount = 0;
  std::vector<int> itemTapped;
  // Held as the file's text. Its format is not checked in CopyToStore, which assigns it as it
  // stands.
  std::string lastDateTime;
  bool isSoundOn = false;
  bool isMusicOn = false;
  bool isVibrationOn = false;
  bool isTutorialOver = false;
  bool isRvTutorialOver = false;
  bool isMaggotTutorialOver = false;
  bool rateUsDone = false;
  bool doShowOffline = false;
  // Not copied, so the store's own notion of a first run is untouched by a migration.
  bool isFirstRun = false;
  float offlineMaxTime = 0;
  IdleCurrency offlineMaxEarning;
  IdleCurrency offlineCells;
  float rvInterval = 0;
  int rvMultiplier = 0;
  float lcMultiplier = 0;
  int superMaggot = 0;
  int robotMaggot = 0;
  int ninjaMaggot = 0;
  int goldMaggot = 0;
  int kingMaggot = 0;
  int wizardMaggot = 0;
  float interstitialStartTime = 0;
  float interstitialFrequency = 0;
  float rewardedFrequency = 0;
  int interstitialClickNeeded = 0;
  int userClicked = 0;
  bool isTimerBasedInterstitial = false;
  float rvHungerRewardFrequency = 0;
  float rvSpeedRewardFrequency = 0;
  float rvNumberRewardFrequency = 0;
  float rvFeverModeFrequency = 0;
  float rvSpecialMaggotFrequency = 0;
  float rvDanceDollarMaggotFrequency = 0;
  std::vector<int> freeTapForUpgradeMaggots;
  int freeNoTapUsed = 0;
  int freeSpeedTapUsed = 0;
  std::vector<int> setHungerLevelItemWise;
  std::vector<int> earningForEachLevel;
  // This and the next multiplier start at 1, the neutral factor, so a record in which they were
  // never set does not turn a product into zero.
  float offlineMultiplier = 1;
  float itemEarningMultiplier = 1;
  std::vector<bool> hasRVAnimals;
  std::vector<bool> seenRVAnimals;
  std::vector<bool> hasPlayedAnimals;
  std::vector<int> hungerCostMultiplier;
  // The only one of the record's level numbers that reaches the store.
  int curPlayedLevel = 0;
  int curOriginalLevelNo = 0;
  std::vector<int> specialMaggotsApplied;
  int extraSuperMag = 0;
  int extraRobotMag = 0;
  int extraNinjaMag = 0;
  int extraWizardMag = 0;
  int danceRvMultiplier = 0;
  std::vector<int> itemPartsEaten;
  SpeedData speedData;
  HungerData hungerData;
  ItemNumberData itemNumberData;
  OfflineUpgrade offlineUpgrade;

  // Writes all fields, including those that CopyToStore leaves out, so FromJson can restore the
  // full record.
  std::string ToJson() const;
  /// Nothing when the text is not such a record.
  static std::optional<PlayerDetails> FromJson(std::string_view text);

  /// Writes every value that the store has a key for.
  void CopyToStore() const;
};

}  // namespace wrigglet
