/*
 * Recognises a long press by adding up frame times while the pointer is down. Letting go early
 * resets the count, so separate short presses do not add up.
 */
#include "core/outside/value_adder_button.h"

#include "core/variable_manager.h"
#include "services/ad_mediation.h"

namespace wrigglet {
namespace {

constexpr IdleCurrency kFortune{0.1, 16};

}  // namespace

void ValueAdderButton::Press(Vec2 screen) {
  PointerArea::Press(screen);
  isPointerDown = true;
}

void ValueAdderButton::Release(Vec2 screen) {
  PointerArea::Release(screen);
  Reset();
}

void ValueAdderButton::Update() {
  if (!isPointerDown) return;
  pointerDownTimer += Seconds(DeltaTime());
  if (pointerDownTimer < durationThreshold) return;
  // Resetting before the event marks the pointer as up, so holding on does not raise it again;
  // that takes a new Press.
  Reset();
  onLongPressed.Raise();
}

void ValueAdderButton::Reset() {
  isPointerDown = false;
  pointerDownTimer = 0s;
}

void ValueAdderButton::OnLongPressedEvent() {
  VariableManager::Instance().PlayerCurrency += kFortune;
  World::Current().Service<AdMediation>().ShowMediationDebugger();
}

}  // namespace wrigglet
