#include "maggots/screen_tap_speed_upgrader.h"

#include "core/variable_manager.h"
#include "engine/ui/pointer_area.h"
#include "game/ui_data.h"
#include "maggots/base_maggot_handler.h"

namespace wrigglet {

void ScreenTapSpeedUpgrader::Awake() {
  PointerArea& area = *GetNode().Get<PointerArea>();
  area.onPress.Subscribe(this, [this](Vec2 /*screen*/) { Press(); });
  area.onRelease.Subscribe(this, [this](Vec2 /*screen*/) { Release(); });
}

void ScreenTapSpeedUpgrader::Update() {
  if (boosting_ && !TappedLately()) SetBoost(false);
}

/// The first press only arms the boost.
void ScreenTapSpeedUpgrader::Press() {
  UIData& ui = Ui();
  if (TappedLately()) {
    SetBoost(true);
    ui.ButtonPressEffect();
  }
  tappedTime = GameTime();
  Hide(ui.maggotTutorial, ui.handMaggotTutorial);
  VariableManager& player = VariableManager::Instance();
  if (!player.IsMaggotTutorialOver) player.IsMaggotTutorialOver = true;
}

/// A finger that has rested on the screen for long does not count as a tap when it lifts.
void ScreenTapSpeedUpgrader::Release() {
  if (TappedLately()) tappedTime = GameTime();
}

bool ScreenTapSpeedUpgrader::TappedLately() const {
  constexpr double kLongestGapSeconds = 2;
  return GameTime() - tappedTime < kLongestGapSeconds;
}

void ScreenTapSpeedUpgrader::SetBoost(bool on) {
  boosting_ = on;
  for (const Ref<Maggot>& listed : Ui().instantiatedNormalMaggots) {
    if (const auto maggot = listed.As<BaseMaggotHandler>()) {
      maggot->isPressed = on;
      maggot->rippleEffect->SetActive(on);
    }
  }
}

}  // namespace wrigglet
