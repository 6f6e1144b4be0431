/*
 * Counts a timer while no dance is running, then plays the walk in, the bow, the offer and the
 * walk out as one routine. A tap during the offer cancels that routine and puts the payout into
 * the same task. Both ways finish in EndDance, which sets the timer back to zero. The flag
 * canDanceRvClick is set only between the bow and the walk back, and only then can a tap pay.
 */
#include "events/offers/dance_rv_controller.h"

#include <utility>

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/draw/particle_system.h"
#include "engine/ui/text.h"
#include "engine/world/tween.h"
#include "events/interruption.h"
#include "events/offers/bubble_burst.h"
#include "game/level/level_record.h"
#include "game/rewards/roaming_bubble.h"
#include "game/ui_data.h"
#include "maggots/eating/coin.h"

namespace wrigglet {
namespace {

constexpr Seconds kWalkTime = 5s;
constexpr Seconds kBowTime = 1s;
constexpr Seconds kOfferTime = 20s;
/// The bubble is worth this many maggots.
constexpr double kMaggotsWorth = 8;

}  // namespace

// Worked out anew at each call: a maggot price of 50 gives 400.
IdleCurrency DanceRvController::DanceLogic() {
  const IdleCurrency price = GameData::Instance().isFruitScreen
                                 ? FoodMaggotPrice()
                                 : VariableManager::Instance().NumberTotalCost.Get();
  return price * kMaggotsWorth;
}

void DanceRvController::Update() {
  // Asked only before a dance starts. Once it runs, a pop-up or a finished level does not stop it
  // from here.
  if (IsDanceRv() || !MayInterrupt()) return;
  if (CountToward(GameData::Instance().gameDanceRVFrequency,
                  VariableManager::Instance().RvDanceDollarMaggotFrequency)) {
    dance_ = StartRoutine(RvDanceMaggot());
  }
}

Routine DanceRvController::RvDanceMaggot() {
  dancingMaggotObj->SetPosition(danceStartPos);
  Show(dancingMaggotObj);
  co_await PranceTo(danceEndPos);
  co_await DanceMove1Complete();
  co_await DancingCo();
  co_await ReturnInitial();
  EndDance();
}

Routine DanceRvController::DanceMove1Complete() {
  // Filled in before the tag appears, so that it never shows the value of an earlier dance.
  danceDollarValText->SetText("+" + DanceLogic().ToShortString());
  Show(canvasRot);
  danceMaggotAnim->Play(Constant::MaggotVictoryAnim);
  co_await kBowTime;
  Show(danceBubble);
  danceBubble->Play(Constant::BubbleFloatAnim);
  GameData::Instance().canDanceRvClick = true;
}

Routine DanceRvController::DancingCo() {
  // Both are renewed in every frame: a visit to the map resets the animator, and the price of a
  // maggot can change.
  for (Seconds time{0}; time < kOfferTime; time += Seconds(DeltaTime())) {
    danceMaggotAnim->Play(Constant::MaggotDanceLoopAnim);
    danceDollarValText->SetText("+" + DanceLogic().ToShortString());
    co_await NextFrame();
  }
}

Routine DanceRvController::ReturnInitial() {
  Hide(danceBubble, canvasRot);
  // From here a tap pays nothing, though the dancer is still in sight on its way out.
  GameData::Instance().canDanceRvClick = false;
  co_await PranceTo(danceStartPos);
}

Routine DanceRvController::PranceTo(Vec3 place) {
  dancingMaggotObj->LookAt(place);
  danceMaggotAnim->Play(Constant::MaggotDanceAnim);
  co_await MoveTo(dancingMaggotObj, place, kWalkTime);
}

void DanceRvController::DanceEarning() {
  // Reads and clears the flag in one step, so a second tap on the same bubble is not paid again.
  if (!std::exchange(GameData::Instance().canDanceRvClick, false)) return;
  Ui().RvButtonPressEffect();
  dance_.Cancel();
  dance_ = StartRoutine(PayOut());
}

Routine DanceRvController::PayOut() {
  // Fixed before the burst is awaited, so the coin and the balance get the same amount even if the
  // price changes meanwhile.
  const IdleCurrency value = DanceLogic();
  co_await Burst(danceBubble);
  SendCoin(danceBubble->GetNode().Position(), value, nullptr);
  VariableManager::Instance().PlayerCurrency += value;
  co_await kAfterBurst;
  puff->Play();
  EndDance();
}

void DanceRvController::EndDance() {
  Hide(danceBubble, canvasRot, dancingMaggotObj);
  GameData::Instance().gameDanceRVFrequency = 0;
  RoamingBubble::StartWaitOver();
}

}  // namespace wrigglet
