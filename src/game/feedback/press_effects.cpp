// `UIData`'s feedback for presses and collections.
#include "core/game_data.h"
#include "core/variable_manager.h"
#include "game/feedback/audio_controller.h"
#include "game/feedback/haptic_controller.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

void Press(AudioType sound) {
  Ui().UserClickCount();
  PlaySound(sound);
  PlayHaptic(HapticType::HeavyImpact);
}

/// Fever mode is offered to an idle player, so its wait starts over.
void ActivePress(AudioType sound) {
  GameData::Instance().gameWriggletRVFrequency = 0;
  Press(sound);
}

}  // namespace

void UIData::ButtonPressEffect() { Press(AudioType::Button); }
void UIData::CollectEffect() { Press(AudioType::Collect); }
void UIData::RvButtonPressEffect() { ActivePress(AudioType::Button); }
void UIData::UpgradeButtonPressEffect() { ActivePress(AudioType::UpgradeBtn); }
void UIData::NumberUpgradePressEffect() { ActivePress(AudioType::ItemNoUpgradeBtn); }
void UIData::UserClickCount() { VariableManager::Instance().UserClicked += 1; }

}  // namespace wrigglet
