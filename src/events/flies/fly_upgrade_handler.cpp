/*
 * Turns presses of the grow button into growth: `Tap` shows the ripple and calls `UpdateData`,
 * which raises the stored count and passes it to `FlyController`. The reward goes through `Grant`
 * instead.
 */
#include "events/flies/fly_upgrade_handler.h"

#include "core/analytics_controller.h"
#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "events/flies/fly_controller.h"
#include "game/ui_data.h"

namespace wrigglet {

void FlyUpgradeHandler::Tap() {
  if (isTapped || GameData::Instance().isRvTutorial) return;
  if (VariableManager::Instance().GrowFlyTapped >= maxTap) return;

  UIData& ui = Ui();
  Instantiate(tapRipple, ui.animParent)
      ->SetPosition(Canvas::FromScreen(Input::Current().Position()));
  UpdateData();
  ui.UpgradeButtonPressEffect();
  ui.HideTutorial();
  AnalyticsController::Instance().SendMessageForAnalytics("GrowFlyButtonPressed");
}

void FlyUpgradeHandler::RewardGrowFlyTap() {
  GrowFlyReward();
  Ui().UpgradeButtonPressEffect();
  AnalyticsController::Instance().LogEvent("Rv_upgradegrowfly");
}

void FlyUpgradeHandler::GrowFlyReward() {
  Grant(*specialBtnTapAnim);
  GameData::Instance().gameGrowFlyRVFrequency = 0;
}

void FlyUpgradeHandler::UpdateData() {
  auto& taps = VariableManager::Instance().GrowFlyTapped;
  // With a `maxTap` of 50, a count of 48 becomes 49 and then stays there. The count is stored
  // before the call below, since the controller reads it back to tell whether the fly is ripe.
  if (taps < maxTap - 1) {
    GameData::Instance().gameGrowFlyRVFrequency = 0;
    taps += 1;
    flyCon->HandleGrowFlyTap(taps);
  }
  isTapped = false;
  flyCon->PutHintAway();
}

void DestroyFlyRipple::OnEnable() {
  constexpr Seconds kLifetime = 1s;
  After(kLifetime, [this] { GetNode().Destroy(); });
}

}  // namespace wrigglet
