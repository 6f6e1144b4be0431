// What the game scene's buttons do. A press that comes at the wrong moment is ignored. Every offer
// grants its reward at once.
#pragma once

#include "core/singleton.h"
#include "engine/world/routine.h"

namespace wrigglet {

class FreeReward;

class UIController : public GenericSingletonClass<UIController> {
 public:
  Ref<FreeReward> freeReward;

  // The completion panels: each collects once, then tenfold.
  void CloseLevelCompletePopUp();
  void Collect10Xlc();
  void CloseFruitLC();
  void CloseFruitLcReward();
  void SquidLevelComplete();
  void Collect10XSlc();

  // Boosts.
  void PressDoubleProfit() { DoubleProfitReward(); }
  void PressDoubleSpeed() { DoubleSpeedReward(); }
  void PressBonusMaggot() { BonusMaggotReward(); }

  // The free reward: from the tutorial's button, from the roaming bubble, and its claim.
  void PressFreeRv();
  void PressVideoRv();
  void Claim();

  // The player's level: collecting tenfold, collecting once, and opening the panel from the gift.
  void PluEarnedCash();
  void PluNoThanks();
  void PressGiftIcon();

  void LevelInterClaim();

  // Growing a fly, and the two answers of its cool-down pop-up.
  void PressGrowFly();
  void CreateRVFly();
  void DeclineRVFly();

  // From an animal level to the current food; from a food level to the animal, or to the food map.
  void PressFruitToPlay();
  void CloseFruit();
  void FruitToMain();

  // From an animal level to its map, between the maps, and back from either to a level.
  void BackMainScreen();
  void PressAnimalMainBtn();
  void PressFruitMainBtn();
  void PressCommonBackMainBtn();
  void PressAnimalBackBtn();
  void PressFruitBackBtn();

  // Event levels.
  void PressSquidBtn();
  void PressHoneyCombBtn();
  void ReturnToAnimal();

  // Pop-ups.
  void PressSettings();
  void CloseSettings();
  /// A tap on the star `inx`, from 0 to 4.
  void RateUsBtn(int inx);
  void NoThanksBtn();

  /// Opens the card game.
  void PressZudBtn();

 private:
  // What the offers grant. The collects return whether the press counted.
  bool RewardLcx10();
  bool RewardFruitLcx10();
  bool RewardSLcx10();
  bool RewardPlu();
  void DoubleProfitReward();
  void DoubleSpeedReward();
  void BonusMaggotReward();
  void LoadSquidTle();
  void LoadHoneyCombTle();

  Routine ThankForRating();

  Task thanking_;
};

}  // namespace wrigglet
