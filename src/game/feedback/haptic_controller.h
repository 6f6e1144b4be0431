// Plays haptic pulses, unless the player has switched vibration off.
#pragma once

#include "engine/platform/haptics.h"
#include "engine/world/component.h"

namespace wrigglet {

class HapticController : public Component {
 public:
  void HandleHaptic(HapticType type) { PlayHaptic(type); }
  void PlayHaptic(HapticType type);
};

/// Through the game scene's `HapticController`.
void PlayHaptic(HapticType type);

}  // namespace wrigglet
