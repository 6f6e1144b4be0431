// One of the three switches on the settings panel.
#pragma once

#include "engine/world/component.h"

namespace wrigglet {

enum class ToggleType { Music, Sound, Vibration };

class ToggleController : public Component {
 public:
  ToggleType toggleType = ToggleType::Music;
  Ref<Node> enabledIcon;
  Ref<Node> disabledIcon;

  /// What the switch's button calls.
  void ChangeStatus();
  void ShowStatus();
  /// Starts or stops the music. Sounds and pulses read their setting each time they play.
  void ControlStatus() const;

 private:
  void OnEnable() override { ShowStatus(); }
};

}  // namespace wrigglet
