/*
 * Drives the button, timer and countdown of an event through the member pointers in its
 * EventLevel, so both events share one set of methods.
 */
#include "game/level/event_levels.h"

#include "core/game_data.h"
#include "engine/ui/text.h"
#include "game/level/levels.h"
#include "game/roles/decay_object.h"

namespace wrigglet {

// A completed event has its button hidden again on each call; otherwise the countdown waits for
// both tutorials to end and for the switch to be exactly 1.
void EventLevel::CountDown() const {
  auto& vm = VariableManager::Instance();
  if (vm.*isCompleted) {
    HideButton();
  } else if (vm.IsTutorialOver && vm.IsMaggotTutorialOver && Constant::Get().*isSwitchedOn == 1) {
    (vm.*countdown).Check();
  }
}

void EventLevel::ShowButton(const std::string& timeLeft) const {
  const GameData& data = GameData::Instance();
  SetShown(Ui().*button, !data.isFruitScreen && !data.isTleScreen);
  ShowIcon();
  (Ui().*timer)->SetText(timeLeft);
}

void EventLevel::HideButton() const { Hide(Ui().*button); }

void EventLevel::ShowIcon() const {
  SetShown(Ui().*vipIcon, !(VariableManager::Instance().*isUnlocked));
}

// The limit itself is included: at 95 percent eaten the player may still leave, at 96 no longer.
bool MayLeaveEvent() {
  constexpr int kLastPercentToLeave = 95;
  return IsLevelRunning() && GameData::Instance().isTleScreen &&
         EatenPercent() <= kLastPercentToLeave;
}

const EventLevel* EventLevelOf(AnimalType kind) {
  for (const EventLevel* level : kEventLevels) {
    if (level->kind == kind) return level;
  }
  return nullptr;
}

}  // namespace wrigglet
