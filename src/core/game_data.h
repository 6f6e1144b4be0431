// What the parts of the game scene share while it runs: the screen on show, the level being played,
// and the timers that pace offers and boosts. None of it is saved. Times are in seconds.
#pragma once

#include <string>
#include <vector>

#include "core/idle_currency.h"
#include "core/level_object.h"
#include "core/singleton.h"

namespace wrigglet {

class GameData : public GenericSingletonClass<GameData> {
 public:
  // The levels. The scene fills these in scene order; `DataSaveLoadController::Setup` puts them in
  // play order.
  std::vector<std::string> allAnimalNames;
  std::vector<std::string> allFruitNames;
  std::vector<Ref<LevelObject>> baseDecayObjHandler;
  std::vector<Ref<LevelObject>> fruitDecayObjHandler;
  /// The honeycomb, then the squid.
  std::vector<Ref<LevelObject>> tleDecayObjHandler;

  // The level being played.
  Ref<LevelObject> curBaseDecay;  ///< None on the map.
  int curDecayInx = 0;            ///< The next part to hand out.
  int interstitialCount = 0;
  bool isLevelComplete = false;  ///< From a level's end until the next is entered.
  int lastVal = 0;               ///< The progress step last reported.
  bool isCalled = false;         ///< Keeps a progress step from being reported twice.

  // Screens and panels.
  bool isMainScreen = false;  ///< The world map.
  bool isFlyScreen = false;
  bool isFruitScreen = false;
  bool isTleScreen = false;
  bool isZudGame = false;  ///< The card game.
  bool isPopUp = false;
  bool isOfflinePopUp = false;
  bool loadFromMainScreen = false;  ///< The level being entered was chosen on the map.
  bool isBackFromAnimal = false;    ///< The map was reached from a level.
  bool isGameOff = false;           ///< This launch has checked for offline earnings.
  bool adShown = false;             ///< The next resume skips that check.
  int tutorialInx = 0;
  bool isRvTutorial = false;  ///< The upgrade buttons ignore taps.

  // Rewards waiting to be collected.
  IdleCurrency lcRewardVal;       ///< For the level just finished.
  IdleCurrency levelInterReward;  ///< On the pop-up in mid-level.
  IdleCurrency pluCurrency;       ///< For the new player level.
  bool interClaim = false;        ///< The mid-level reward is being claimed.

  // Time that has passed toward each offer.
  float gameInterstitialStartTime = 0;
  float gameInterstitialFrequency = 0;
  float gameRewardedFrequency = 0;
  bool canShowAd = false;  ///< The mid-level reward is due.
  float gameHungryRVFrequency = 0;
  float gameSpeedRVFrequency = 0;
  float gameItemNoRVFrequency = 0;
  float gameGrowFlyRVFrequency = 0;
  float gameWriggletRVFrequency = 0;  ///< Toward fever mode.
  float gameSpecialMaggotRVFrequency = 0;
  float gameDanceRVFrequency = 0;
  float gameBubbleFreq = 0;
  float gameFruitRemainingTime = 0;

  // The roaming bubble, the dancing maggot and fever mode.
  bool bubbleRV = false;  ///< A bubble is out.
  int bubbleCount = 0;    ///< Which of the two bubbles comes next.
  bool canDanceRvClick = false;
  bool specialMaggotEffectApplied = false;  ///< Fever mode is running.

  // The bonus wave.
  float bonus_Time = 0;
  bool bonus_Rv = false;         ///< The offer has come due.
  bool bonusTapTime = false;     ///< It can be tapped.
  bool bonusMagApplied = false;  ///< It was taken, and its maggots are still about.
  int speed_Bonus_Count = 0;     ///< Alternates the offer with the double-speed button.
  int bonusMaggotNo = 0;
  std::vector<Ref<Component>> specialMaggots;  ///< The bonus maggots alive.

  // Double profit.
  bool doubleProfit = false;
  bool dbProfitRunning = false;
  float doubleProfitActiveTimer = 0;
  int doubleProfitActivated = 0;
  bool dbProfit_Rv = false;
  float dbProfit_Time = 0;

  // Double speed.
  bool doubleSpeed = false;
  bool dbSpeedRunning = false;
  float doubleSpeedActiveTimer = 0;
  bool speed_Rv = false;
  float speed_Time = 0;

  // Time waited for the birds.
  float gameCrowTime = 0;
  float gameChickenTime = 0;

  // Tunable values, copied when the scene sets itself up.
  float rvInterval = 0;
  int rvMultiplier = 0;
  float allRVTimeGap = 0;
  float gameAllRVTimeGap = 0;
  float dbProfitTimeAddition = 0;
  float dbProfitMaxTime = 0;
  float dbSpeedTimeAddition = 0;
  float dbSpeedMaxTime = 0;
  int isMagColorful = 0;
  int gameShowCrow = 0;
  float gameCrowMin = 0;
  float gameCrowMax = 0;
  int gameShowChicken = 0;
  float gameChickenMin = 0;
  float gameChickenMax = 0;
  float growFlyNextCostMultiplier = 0;
  int gameToiletOn = 0;

  // Where the player may end up on a food's leaderboard; the scene gives one entry for each food.
  std::vector<int> minFruitRanks;
  std::vector<int> maxFruitRanks;
  std::vector<int> minFruitPercentages;
  std::vector<int> maxFruitPercentages;
};

}  // namespace wrigglet
