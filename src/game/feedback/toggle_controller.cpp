/*
 * Flips one stored setting, picked by the toggle's type, then brings the icons and the music into
 * line with it. Each type is tied to a member of `VariableManager`, so reads and writes go
 * straight to the stored value and no copy is kept here.
 */
#include "game/feedback/toggle_controller.h"

#include <array>
#include <string_view>

#include "core/variable_manager.h"
#include "engine/base/log.h"
#include "game/feedback/audio_controller.h"
#include "game/game_controller.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

using Switch = Stored<bool, OnlyOneIsTrue>;

struct Setting {
  std::string_view name;
  Switch VariableManager::*isOn;

  Switch& IsOn() const { return VariableManager::Instance().*isOn; }
};

const Setting& SettingOf(ToggleType type) {
  // Indexed by the value of `ToggleType`, so the rows must keep that enum's order; a value past
  // the end makes `at` throw.
  static constexpr std::array<Setting, 3> kSettings{{
      {"Music", &VariableManager::IsMusicOn},
      {"Sound", &VariableManager::IsSoundOn},
      {"Vibration", &VariableManager::IsVibrationOn},
  }};
  return kSettings.at(static_cast<int>(type));
}

}  // namespace

void ToggleController::ChangeStatus() {
  Switch& isOn = SettingOf(toggleType).IsOn();
  isOn = !isOn;
  ShowStatus();
  ControlStatus();
  // Last, so that the press already obeys the new setting.
  Ui().ButtonPressEffect();
}

void ToggleController::ShowStatus() {
  const Setting& setting = SettingOf(toggleType);
  LogInfo("{}", setting.name);
  SetShown(enabledIcon, setting.IsOn());
  SetShown(disabledIcon, !setting.IsOn());
}

void ToggleController::ControlStatus() const {
  if (toggleType != ToggleType::Music) return;
  if (VariableManager::Instance().IsMusicOn) {
    Game().audioCon->PlayMusic();
  } else {
    Game().audioCon->StopMusic();
  }
}

}  // namespace wrigglet
