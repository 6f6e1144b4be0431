/*
 * Reads and writes the legacy save as JSON, and carries its values over to the current store. The
 * Members overloads pair each JSON name with its field, and ToJson and FromJson leave the
 * conversion to record_codec. To migrate a save, a caller takes the text from LoadData, turns it
 * into a record with FromJson, and calls CopyToStore on the result. The steps are separate, so the
 * caller must deal with a read that throws and a text that does not parse.
 */
#include "core/state/legacy_save.h"

#include "core/config/record_codec.h"
#include "core/variable_manager.h"
#include "engine/store/data_folder.h"
#include "engine/store/files.h"
#include "engine/world/world.h"

namespace wrigglet {

std::filesystem::path FileClass::FilePath() {
  const std::filesystem::path& folder = World::Current().Service<PersistentData>().path;
  // An empty folder stays an empty path. Appending the name to it would give a relative path, and
  // the save would land in the working directory.
  return folder.empty() ? folder : folder / "Wrigglet";
}

// The qualifier is needed: inside the class the plain name finds this method, which takes no
// argument, and hides the free function.
bool FileClass::FileExists() { return wrigglet::FileExists(FilePath()); }
std::string FileClass::LoadData() { return ReadFile(FilePath()); }
void FileClass::SaveData(std::string_view text) { ReplaceFile(FilePath(), text); }

// Assigns all five fields, so a record already in use returns to the same starting point as a new
// one. A record that is merely constructed holds zeros in its plain numbers, not these values.
void SpeedData::SetDefault() {
  tapped = 0;
  startSpeedUpgradeCost = {0.5, 1};
  speedUpgradeMultiplier = 114.5F;
  speedAdditionCost = {0.1048, 2};
  speedTotalCost = {0.1, 2};
}

void HungerData::SetDefault() {
  tapped = 0;
  startHungerUpgradeCost = {0.3, 3};
  hungerUpgradeMultiplier = 1.2F;
  // Both lists are emptied, so entries from earlier play do not survive the reset.
  hungerCosts.clear();
  hungerTime.clear();
}

// Covers all five fields, as for speed, but with its own starting costs and multiplier.
void ItemNumberData::SetDefault() {
  tapped = 0;
  startNoUpgradeCost = {0.5, 1};
  noUpgradeMultiplier = 110.5F;
  noAdditionCost = {0.453, 1};
  noTotalCost = {0.5, 1};
}

// Sets both halves, time and earning. They share the multiplier 1.1 but start from different base
// values.
void OfflineUpgrade::SetDefault() {
  timeTapped = 0;
  earningTapped = 0;
  timeBaseValue = {0.6, 2};
  earningBaseValue = {0.1, 0};
  timeUpgradeMultiplier = 1.1F;
  earningUpgradeMultiplier = 1.1F;
}

// The strings are the names used in the file, so they must stay as they are for old saves to be
// read. Renaming a C++ field is harmless as long as its string is kept. The record is taken by
// non-const reference, which lets a visitor assign to the fields as well as read them.
void Members(SpeedData& record, auto member) {
  member("tapped", record.tapped);
  member("startSpeedUpgradeCost", record.startSpeedUpgradeCost);
  member("speedUpgradeMultiplier", record.speedUpgradeMultiplier);
  member("speedAdditionCost", record.speedAdditionCost);
  member("speedTotalCost", record.speedTotalCost);
}

// All seven fields belong to the file format, although CopyToStore carries over only three of
// them: tapped, hungerUpgradeMultiplier and hungerTime.
void Members(HungerData& record, auto member) {
  member("tapped", record.tapped);
  member("startHungerUpgradeCost", record.startHungerUpgradeCost);
  member("hungerUpgradeMultiplier", record.hungerUpgradeMultiplier);
  member("hungerAdditionCost", record.hungerAdditionCost);
  member("hungerTotalCost", record.hungerTotalCost);
  member("hungerCosts", record.hungerCosts);
  member("hungerTime", record.hungerTime);
}

// The "no" in these names corresponds to "Number" in the store: noTotalCost, for instance, is
// copied to NumberTotalCost.
void Members(ItemNumberData& record, auto member) {
  member("tapped", record.tapped);
  member("startNoUpgradeCost", record.startNoUpgradeCost);
  member("noUpgradeMultiplier", record.noUpgradeMultiplier);
  member("noAdditionCost", record.noAdditionCost);
  member("noTotalCost", record.noTotalCost);
}

// These six values are part of the file format only; CopyToStore takes none of them.
void Members(OfflineUpgrade& record, auto member) {
  member("timeTapped", record.timeTapped);
  member("earningTapped", record.earningTapped);
  member("timeBaseValue", record.timeBaseValue);
  member("earningBaseValue", record.earningBaseValue);
  member("timeUpgradeMultiplier", record.timeUpgradeMultiplier);
  member("earningUpgradeMultiplier", record.earningUpgradeMultiplier);
}

// Every field of PlayerDetails has its line here. A new field needs a declaration, a line in this
// list and, if the store has a key for it, an assignment in CopyToStore. Leaving out the line here
// would keep the field out of the JSON without any compile error.
void Members(PlayerDetails& record, auto member) {
  member("playerCurrency", record.playerCurrency);
  member("currencyPerSec", record.currencyPerSec);
  member("currencyPerItem", record.currencyPerItem);
  member("curSpeed", record.curSpeed);
  member("targetSpeed", record.targetSpeed);
  member("curHungerRate", record.curHungerRate);
  member("targetHungerRate", record.targetHungerRate);
  member("currentMaggotNo", record.currentMaggotNo);
  member("targetMaggotNo", record.targetMaggotNo);
  member("canEat", record.canEat);
  member("curDecayedObj", record.curDecayedObj);
  member("totalDecayedObj", record.totalDecayedObj);
  member("curDecayedInx", record.curDecayedInx);
  member("curLevelNo", record.curLevelNo);
  member("userTapCount", record.userTapCount);
  member("itemTapped", record.itemTapped);
  member("lastDateTime", record.lastDateTime);
  member("isSoundOn", record.isSoundOn);
  member("isMusicOn", record.isMusicOn);
  member("isVibrationOn", record.isVibrationOn);
  member("isTutorialOver", record.isTutorialOver);
  member("isRvTutorialOver", record.isRvTutorialOver);
  member("isMaggotTutorialOver", record.isMaggotTutorialOver);
  member("rateUsDone", record.rateUsDone);
  member("doShowOffline", record.doShowOffline);
  member("isFirstRun", record.isFirstRun);
  member("offlineMaxTime", record.offlineMaxTime);
  member("offlineMaxEarning", record.offlineMaxEarning);
  member("offlineCells", record.offlineCells);
  member("rvInterval", record.rvInterval);
  member("rvMultiplier", record.rvMultiplier);
  member("lcMultiplier", record.lcMultiplier);
  member("superMaggot", record.superMaggot);
  member("robotMaggot", record.robotMaggot);
  member("ninjaMaggot", record.ninjaMaggot);
  member("goldMaggot", record.goldMaggot);
  member("kingMaggot", record.kingMaggot);
  member("wizardMaggot", record.wizardMaggot);
  member("interstitialStartTime", record.interstitialStartTime);
  member("interstitialFrequency", record.interstitialFrequency);
  member("rewardedFrequency", record.rewardedFrequency);
  member("interstitialClickNeeded", record.interstitialClickNeeded);
  member("userClicked", record.userClicked);
  member("isTimerBasedInterstitial", record.isTimerBasedInterstitial);
  member("rvHungerRewardFrequency", record.rvHungerRewardFrequency);
  member("rvSpeedRewardFrequency", record.rvSpeedRewardFrequency);
  member("rvNumberRewardFrequency", record.rvNumberRewardFrequency);
  member("rvFeverModeFrequency", record.rvFeverModeFrequency);
  member("rvSpecialMaggotFrequency", record.rvSpecialMaggotFrequency);
  member("rvDanceDollarMaggotFrequency", record.rvDanceDollarMaggotFrequency);
  member("freeTapForUpgradeMaggots", record.freeTapForUpgradeMaggots);
  member("freeNoTapUsed", record.freeNoTapUsed);
  member("freeSpeedTapUsed", record.freeSpeedTapUsed);
  member("setHungerLevelItemWise", record.setHungerLevelItemWise);
  member("earningForEachLevel", record.earningForEachLevel);
  member("offlineMultiplier", record.offlineMultiplier);
  member("itemEarningMultiplier", record.itemEarningMultiplier);
  // The capitals "RV" are part of the name in the file, and JSON names are case-sensitive. The
  // store spells its own key HasRvAnimals, so the two must not be made alike here.
  member("hasRVAnimals", record.hasRVAnimals);
  member("seenRVAnimals", record.seenRVAnimals);
  member("hasPlayedAnimals", record.hasPlayedAnimals);
  member("hungerCostMultiplier", record.hungerCostMultiplier);
  member("curPlayedLevel", record.curPlayedLevel);
  member("curOriginalLevelNo", record.curOriginalLevelNo);
  member("specialMaggotsApplied", record.specialMaggotsApplied);
  member("extraSuperMag", record.extraSuperMag);
  member("extraRobotMag", record.extraRobotMag);
  member("extraNinjaMag", record.extraNinjaMag);
  member("extraWizardMag", record.extraWizardMag);
  member("danceRvMultiplier", record.danceRvMultiplier);
  member("itemPartsEaten", record.itemPartsEaten);
  // The last four members are records themselves, each with its own Members overload above, so
  // they become nested objects and not further flat values.
  member("speedData", record.speedData);
  member("hungerData", record.hungerData);
  member("itemNumberData", record.itemNumberData);
  member("offlineUpgrade", record.offlineUpgrade);
}

std::string PlayerDetails::ToJson() const { return record_codec::Written(*this).dump(); }

// An empty result must be checked for before CopyToStore is called, since there is then no record
// to copy.
std::optional<PlayerDetails> PlayerDetails::FromJson(std::string_view text) {
  return record_codec::Parse<PlayerDetails>(text);
}

// Overwrites the store's values without asking whether they are newer than the save, so the caller
// has to decide when a migration is due. Fields still at their initial values are written like any
// others: a record that was never filled in would set the currency and the counters back to their
// starting state.
void PlayerDetails::CopyToStore() const {
  VariableManager& player = VariableManager::Instance();
  player.PlayerCurrency = playerCurrency;
  player.CurrencyPerItem = currencyPerItem;
  player.CurSpeed = curSpeed;
  player.TargetSpeed = targetSpeed;
  player.CurHungerRate = curHungerRate;
  player.TargetHungerRate = targetHungerRate;
  // Only the current number is carried over. Speed and hunger rate, by contrast, bring their
  // target values along too.
  player.CurrentMaggotNo = currentMaggotNo;
  player.CanEat = canEat;
  player.CurDecayedObj = curDecayedObj;
  player.CurDecayedInx = curDecayedInx;
  // The level number, tap count and per-item taps that stand before this date in the record are
  // not copied.
  player.LastDateTime = lastDateTime;
  player.IsSoundOn = isSoundOn;
  player.IsMusicOn = isMusicOn;
  player.IsVibrationOn = isVibrationOn;
  player.IsTutorialOver = isTutorialOver;
  player.IsRvTutorialOver = isRvTutorialOver;
  player.IsMaggotTutorialOver = isMaggotTutorialOver;
  player.RateUsDone = rateUsDone;
  player.DoShowOffline = doShowOffline;
  player.OfflineMaxTime = offlineMaxTime;
  player.OfflineMaxEarning = offlineMaxEarning;
  player.OfflineCells = offlineCells;
  player.RvInterval = rvInterval;
  player.RvMultiplier = rvMultiplier;
  player.LcMultiplier = lcMultiplier;
  player.SuperMaggot = superMaggot;
  player.RobotMaggot = robotMaggot;
  player.NinjaMaggot = ninjaMaggot;
  // goldMaggot and kingMaggot, which lie between ninja and wizard in the record, have no
  // assignment here.
  player.WizardMaggot = wizardMaggot;
  player.InterstitialStartTime = interstitialStartTime;
  player.InterstitialFrequency = interstitialFrequency;
  player.RewardedFrequency = rewardedFrequency;
  player.InterstitialClickNeeded = interstitialClickNeeded;
  player.UserClicked = userClicked;
  player.IsTimerBasedInterstitial = isTimerBasedInterstitial;
  player.RvHungerRewardFrequency = rvHungerRewardFrequency;
  player.RvSpeedRewardFrequency = rvSpeedRewardFrequency;
  player.RvNumberRewardFrequency = rvNumberRewardFrequency;
  player.RvFeverModeFrequency = rvFeverModeFrequency;
  player.RvSpecialMaggotFrequency = rvSpecialMaggotFrequency;
  player.RvDanceDollarMaggotFrequency = rvDanceDollarMaggotFrequency;
  player.FreeTapForUpgradeMaggots = freeTapForUpgradeMaggots;
  player.FreeNoTapUsed = freeNoTapUsed;
  player.FreeSpeedTapUsed = freeSpeedTapUsed;
  player.SetHungerLevelItemWise = setHungerLevelItemWise;
  player.EarningForEachLevel = earningForEachLevel;
  player.OfflineMultiplier = offlineMultiplier;
  player.ItemEarningMultiplier = itemEarningMultiplier;
  // Of the three animal lists only this one is copied; seenRVAnimals and hasPlayedAnimals stay
  // behind.
  player.HasRvAnimals = hasRVAnimals;
  player.HungerCostMultiplier = hungerCostMultiplier;
  // The record has three level numbers, and this is the one that moves to the store. curLevelNo
  // and curOriginalLevelNo are not copied.
  player.CurPlayedLevel = curPlayedLevel;
  player.SpecialMaggotsApplied = specialMaggotsApplied;
  player.ExtraSuperMag = extraSuperMag;
  player.ExtraRobotMag = extraRobotMag;
  player.ExtraNinjaMag = extraNinjaMag;
  player.ExtraWizardMag = extraWizardMag;
  player.DanceRvMultiplier = danceRvMultiplier;
  // The name changes on the way: itemPartsEaten in the file is ItemsEaten in the store.
  player.ItemsEaten = itemPartsEaten;

  // From here on the nested records are flattened. Each value gets a store key of its own, and the
  // upgrade's name in the key keeps apart the three fields that are all called tapped.
  player.SpeedTapped = speedData.tapped;
  player.StartSpeedUpgradeCost = speedData.startSpeedUpgradeCost;
  player.SpeedUpgradeMultiplier = speedData.speedUpgradeMultiplier;
  player.SpeedAdditionCost = speedData.speedAdditionCost;
  player.SpeedTotalCost = speedData.speedTotalCost;

  // The hunger costs are left out: the starting, additional and total cost and the hungerCosts
  // list remain in the record only.
  player.HungerTapped = hungerData.tapped;
  player.HungerUpgradeMultiplier = hungerData.hungerUpgradeMultiplier;
  player.HungerTime = hungerData.hungerTime;

  // All five values of this record are copied, as they are for speed.
  player.NumberTapped = itemNumberData.tapped;
  player.StartNumberUpgradeCost = itemNumberData.startNoUpgradeCost;
  player.NumberUpgradeMultiplier = itemNumberData.noUpgradeMultiplier;
  player.NumberAdditionCost = itemNumberData.noAdditionCost;
  player.NumberTotalCost = itemNumberData.noTotalCost;
}

}  // namespace wrigglet
