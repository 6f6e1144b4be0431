// The two time-limited levels, the squid and the honeycomb, and their buttons on the HUD.
#pragma once

#include <array>
#include <string>

#include "core/variable_manager.h"
#include "game/ui_data.h"

namespace wrigglet {

struct EventLevel {
  AnimalType kind;
  int index;     ///< In `GameData::tleDecayObjHandler`.
  int backdrop;  ///< The animal whose backdrop it borrows.
  int Constant::*isSwitchedOn;
  EventCountdown VariableManager::*countdown;
  Stored<bool> VariableManager::*isUnlocked;
  Stored<bool> VariableManager::*isCompleted;
  Ref<Node> UIData::*button;
  Ref<Node> UIData::*vipIcon;
  Ref<Text> UIData::*timer;

  /// Advances its countdown by one frame, if it is on offer at all.
  void CountDown() const;
  /// The event is open. Its button shows only on an animal level.
  void ShowButton(const std::string& timeLeft) const;
  void HideButton() const;
  /// Marks the button as an offer until the event has been entered.
  void ShowIcon() const;
};

inline constexpr EventLevel kSquidLevel{
    .kind = AnimalType::Squid,
    .index = 1,
    .backdrop = VariableManager::TotalEnv1Animals,
    .isSwitchedOn = &Constant::showSquid,
    .countdown = &VariableManager::squid,
    .isUnlocked = &VariableManager::WatchedSquidRv,
    .isCompleted = &VariableManager::SquidCompleted,
    .button = &UIData::squidBtn,
    .vipIcon = &UIData::squidVipIcon,
    .timer = &UIData::squidTimer,
};

inline constexpr EventLevel kHoneyCombLevel{
    .kind = AnimalType::Umbrella_Candy,
    .index = 0,
    .backdrop = 16,
    .isSwitchedOn = &Constant::showHoneyComb,
    .countdown = &VariableManager::honeyComb,
    .isUnlocked = &VariableManager::WatchedHoneyCombRv,
    .isCompleted = &VariableManager::HoneyCombCompleted,
    .button = &UIData::honeyCombBtn,
    .vipIcon = &UIData::honeyCombVipIcon,
    .timer = &UIData::honeyCombTimer,
};

inline constexpr std::array kEventLevels{&kSquidLevel, &kHoneyCombLevel};

/// Whether an event level is being played, and is not so near its end that it must be finished.
bool MayLeaveEvent();

/// Null for an ordinary animal.
const EventLevel* EventLevelOf(AnimalType kind);

}  // namespace wrigglet
