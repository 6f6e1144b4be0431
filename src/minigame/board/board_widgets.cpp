#include "minigame/board/board_widgets.h"

#include "engine/ui/image.h"
#include "engine/world/node.h"

namespace wrigglet {
namespace {

constexpr Color kClear{1, 1, 1, 0};

}  // namespace

void DisableAfterDelay::OnEnable() {
  constexpr Seconds kDelay = 2s;
  // Drops the countdown of an earlier showing, which could otherwise hide the node before its full
  // two seconds are up.
  CancelCalls();
  After(kDelay, [this] { GetNode().Hide(); });
}

void TemplateTopObjectController::HideGoldCard(bool isHide) const {
  GoldCard->color = isHide ? kClear : kWhite;
}

void TemplateTopObjectController::CheckCardTop(bool isComplete) const {
  CheckBox->picture = isComplete ? CheckBoxOn : CheckBoxOff;
  Checker->color = isComplete ? kWhite : kClear;
}

void HolderTest::Hide() const {
  for (const Ref<Node>& node : dummy) node->Hide();
}

void HolderTest::Display() const {
  for (const Ref<Node>& node : dummy) node->Show();
}

void HolderTest::Awake() {
  for (const Ref<Node>& node : dummy) node->Destroy();
  Destroy();
}

}  // namespace wrigglet
