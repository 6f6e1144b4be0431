/*
 * Shows and spends the stored powers, whose counts live in the `SceneManager`, and times the hint
 * button's pulse with a counter of its own.
 */
#include "minigame/board/power_bar.h"

#include <string>

#include "engine/ui/text.h"
#include "game/widgets/pumping_animation.h"
#include "minigame/scene_manager.h"
#include "minigame/zud_game_controller.h"

namespace wrigglet {
namespace {

constexpr Seconds kPulseFrom = 10s;
constexpr Seconds kPulseUntil = 15s;

}  // namespace

void PowerBar::UpdateBooster() const {
  for (const Power power : kPowers) {
    const int count = CardHub().sceneManager->GetPower(power);
    counters[power]->SetText(count == 0 ? "+" : std::to_string(count));
  }
}

bool PowerBar::Spend(Power power) const {
  SceneManager& progress = *CardHub().sceneManager;
  if (progress.GetPower(power) == 0) return false;
  progress.AddPower(power, -1);
  UpdateBooster();
  return true;
}

void PowerBar::TickHintPulse() {
  timeCheckHint += DeltaTime();
  if (timeCheckHint > kPulseFrom.count()) HintBtnAnimator->SetEnabled(true);
  // This comes after the line that enables the pulse, so past 15 seconds the reset has the last
  // word: 10 seconds still, about 5 pulsing, then again from 0.
  if (timeCheckHint > kPulseUntil.count()) ResetHintAnim();
}

void PowerBar::ResetHintAnim() {
  timeCheckHint = 0;
  HintBtnAnimator->SetEnabled(false);
  HintBtnAnimator->ResetAnimation();
}

}  // namespace wrigglet
