// The three power buttons' counters, and the hint button's occasional throb.
#pragma once

#include "engine/world/component.h"
#include "minigame/power.h"

namespace wrigglet {

class Button;
class PumpingAnimation;
class Text;

class PowerBar : public Component {
 public:
  PerPower<Ref<Button>> buttons;
  PerPower<Ref<Text>> counters;
  Ref<PumpingAnimation> HintBtnAnimator;

  /// Shows the stored counts; none shows as "+".
  void UpdateBooster() const;
  /// Spends one. Returns false if there is none.
  bool Spend(Power power) const;

  /// Every frame of play.
  void TickHintPulse();
  void ResetHintAnim();

 private:
  float timeCheckHint = 0;
};

}  // namespace wrigglet
