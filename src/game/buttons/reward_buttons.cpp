// `UIController`'s buttons that collect a reward or take an offer.
#include "core/game_data.h"
#include "game/game_controller.h"
#include "game/game_new_logic_controller.h"
#include "game/level/completion_panels.h"
#include "game/rewards/free_reward.h"
#include "game/rewards/player_level.h"
#include "game/rewards/roaming_bubble.h"
#include "game/ui_controller.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

CompletionPanels& Completion() { return *Game().gameNewLogicController->completion; }

// Keeps the effect tied to the result of a collect call, so a press that collects nothing stays
// without it.
void CollectEffectIf(bool hasCounted) {
  if (hasCounted) Ui().CollectEffect();
}

}  // namespace

// Takes the reward once; `Collect10Xlc` takes it tenfold through the same panel call.
void UIController::CloseLevelCompletePopUp() {
  CollectEffectIf(Completion().CollectAnimal(Payout::Once));
}
void UIController::Collect10Xlc() { CollectEffectIf(RewardLcx10()); }
// Collects without an effect and passes the result on, which leaves the feedback to the caller, as
// `Collect10Xlc` shows. The food and event rewards are split in the same way.
bool UIController::RewardLcx10() { return Completion().CollectAnimal(Payout::Tenfold); }

void UIController::CloseFruitLC() { Completion().CollectFood(Payout::Once); }
void UIController::CloseFruitLcReward() { CollectEffectIf(RewardFruitLcx10()); }
bool UIController::RewardFruitLcx10() { return Completion().CollectFood(Payout::Tenfold); }

void UIController::SquidLevelComplete() {
  CollectEffectIf(Completion().CollectEvent(Payout::Once));
}
void UIController::Collect10XSlc() { CollectEffectIf(RewardSLcx10()); }
bool UIController::RewardSLcx10() { return Completion().CollectEvent(Payout::Tenfold); }

// This and the next two play their effect first and leave the reward itself to the game
// controller.
void UIController::DoubleProfitReward() {
  Ui().RvButtonPressEffect();
  Game().HandleDoubleProfit();
}

void UIController::DoubleSpeedReward() {
  Ui().RvButtonPressEffect();
  Game().HandleDoubleSpeed();
}

void UIController::BonusMaggotReward() {
  Ui().RvButtonPressEffect();
  Game().HandleBonusMaggot();
}

void UIController::PressFreeRv() {
  Hide(Ui().rvForced, Ui().rvTutorial);
  // Ends the tutorial state together with its two hints, before the offer is made.
  GameData::Instance().isRvTutorial = false;
  freeReward->ExtraEarning();
  Ui().ButtonPressEffect();
}

void UIController::PressVideoRv() {
  // The bubble has to report a successful pop, or no offer follows.
  if (Game().bubble->Pop()) freeReward->ExtraEarning();
}

void UIController::Claim() { freeReward->Claim(); }

void UIController::PluEarnedCash() {
  if (RewardPlu()) Ui().ButtonPressEffect();
}

// Returns the result so that `PluEarnedCash` can play its effect on success alone.
bool UIController::RewardPlu() { return Game().playerLevel->Collect(Payout::Tenfold); }

void UIController::PluNoThanks() { Game().playerLevel->Collect(Payout::Once); }

void UIController::PressGiftIcon() {
  // The gift's own active flag decides, so a press while it is switched off does nothing.
  if (Ui().pluGift->IsActiveSelf()) Game().playerLevel->SetAndShowPlayerLevelUp();
}

void UIController::LevelInterClaim() { Game().gameNewLogicController->InterClaimAmount(); }

}  // namespace wrigglet
