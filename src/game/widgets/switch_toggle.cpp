#include "game/widgets/switch_toggle.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/world.h"

namespace wrigglet {
namespace {

constexpr Seconds kSlideTime = 0.2s;

/// A cubic curve with both inner points at one half: quick at its ends and slow in the middle.
float Eased(float t) { return 1.5F * t * (1 - t) + t * t * t; }

}  // namespace

void SwitchToggle::Awake() {
  backgroundImage = uiHandleRectTransform->GetNode().Parent()->Get<Image>();
  backgroundDefaultColor = backgroundImage->color;
  Toggle& toggle = *GetNode().Get<Toggle>();
  toggle.onValueChanged.Subscribe(this, [this](bool on) { OnSwitch(on); });
  if (toggle.IsOn()) OnSwitch(true);
}

// Hiding the switch ends its routine, which would leave the handle stuck halfway for good.
void SwitchToggle::OnDisable() {
  if (!isRunning) return;
  StopAllRoutines();
  EndSlide();
}

void SwitchToggle::OnSwitch(bool on) {
  if (isRunning) return;
  isRunning = true;
  endX_ = -uiHandleRectTransform->AnchoredPosition().x;
  endColor_ = on ? backgroundActiveColor : backgroundDefaultColor;
  if (GetNode().IsActive()) {
    StartRoutine(Slide());
  } else {
    EndSlide();
  }
}

Routine SwitchToggle::Slide() {
  const double end = GameTime() + kSlideTime.count();
  for (float share = 0; GameTime() < end;) {
    share += DeltaTime() / kSlideTime.count();
    MoveHandle(glm::mix(-endX_, endX_, Eased(share)));
    co_await NextFrame();
  }
  EndSlide();
}

void SwitchToggle::EndSlide() {
  MoveHandle(endX_);
  backgroundImage->color = endColor_;
  isRunning = false;
}

void SwitchToggle::MoveHandle(float x) const {
  uiHandleRectTransform->SetAnchoredPosition({x, uiHandleRectTransform->AnchoredPosition().y});
}

}  // namespace wrigglet
