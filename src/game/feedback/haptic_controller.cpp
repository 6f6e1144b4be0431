/*
 * Passes a pulse to the world's haptics service only while the stored vibration setting is on,
 * read afresh each time.
 */
#include "game/feedback/haptic_controller.h"

#include "core/variable_manager.h"
#include "engine/world/world.h"
#include "game/game_controller.h"

namespace wrigglet {

void HapticController::PlayHaptic(HapticType type) {
  if (VariableManager::Instance().IsVibrationOn) World::Current().Service<Haptics>().Pulse(type);
}

void PlayHaptic(HapticType type) { Game().hapticCon->PlayHaptic(type); }

}  // namespace wrigglet
