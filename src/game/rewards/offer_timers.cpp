/*
 * Advances the clocks behind the offers once a frame, mostly as plain floats in GameData that grow
 * to a limit and stay there. The pacing clocks together raise canShowAd, which stays up until
 * RestartPacing lowers it. The event levels, the bubble and the bonus wave keep their own counts
 * and are merely driven from here.
 */
#include "game/rewards/offer_timers.h"

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/world/guard.h"
#include "game/game_controller.h"
#include "game/hud/fly_cool_down.h"
#include "game/level/event_levels.h"
#include "game/level/levels.h"
#include "game/rewards/bonus_wave.h"
#include "game/rewards/roaming_bubble.h"

namespace wrigglet {
namespace {

/// Returns whether it has reached its limit.
bool Grow(float& timer, float limit) {
  if (timer < limit) timer += DeltaTime();
  return timer >= limit;
}

// Each result goes into a variable first. Calling Grow inside the condition would let && skip the
// later clocks until the earlier ones were full, and the waits would run one after another.
void AdvancePacing(GameData& data, const VariableManager& vm) {
  const bool isPastStart = Grow(data.gameInterstitialStartTime, vm.InterstitialStartTime);
  const bool isPastPopUp = Grow(data.gameInterstitialFrequency, vm.InterstitialFrequency);
  const bool isPastReward = Grow(data.gameRewardedFrequency, vm.RewardedFrequency);
  if (isPastStart && isPastPopUp && isPastReward) data.canShowAd = true;
}

void AdvanceFreeUpgrades(GameData& data, const VariableManager& vm) {
  Grow(data.gameHungryRVFrequency, vm.RvHungerRewardFrequency);
  Grow(data.gameSpeedRVFrequency, vm.RvSpeedRewardFrequency);
  Grow(data.gameItemNoRVFrequency, vm.RvNumberRewardFrequency);
}

void AdvanceOffers() {
  GameData& data = GameData::Instance();
  const auto& vm = VariableManager::Instance();
  if (!IsLevelRunning() || data.isPopUp || data.isOfflinePopUp || data.isZudGame) return;

  AdvancePacing(data, vm);
  AdvanceFreeUpgrades(data, vm);
  for (const EventLevel* event : kEventLevels) event->CountDown();
  // Handed on as a flag instead of skipping the calls, so the bubble and the wave decide for
  // themselves what to do while they are not counting.
  const bool knowsTheGame = AreTutorialsOver() && vm.IsMaggotTutorialOver;
  Game().bubble->Advance(knowsTheGame);
  Game().bonusWave->Advance(knowsTheGame);
}

}  // namespace

void OfferTimers::Update() {
  Guard("gamecontroller_update_catch", [] {
    // Stands outside the checks in AdvanceOffers, so a pop-up does not hold it up.
    UpdateFlyCoolDown();
    AdvanceOffers();
  });
}

void OfferTimers::RestartPacing() {
  GameData& data = GameData::Instance();
  // gameInterstitialStartTime is left alone, so the opening wait is not served again.
  data.gameInterstitialFrequency = data.gameRewardedFrequency = 0;
  data.canShowAd = false;
}

void OfferTimers::ResetTimer() {
  GameData& data = GameData::Instance();
  data.gameInterstitialFrequency = data.gameDanceRVFrequency = 0;
  data.gameWriggletRVFrequency = data.gameSpecialMaggotRVFrequency = 0;
  RoamingBubble::StartWaitOver();
}

}  // namespace wrigglet
