/*
 * Takes one frame's time off the stored wait and redraws its bar and number, so it is meant to run
 * once a frame.
 */
#include "game/hud/fly_cool_down.h"

#include <algorithm>
#include <string>

#include "core/variable_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/level/levels.h"
#include "game/ui_data.h"

namespace wrigglet {

void UpdateFlyCoolDown() {
  auto& vm = VariableManager::Instance();
  UIData& ui = Ui();
  const bool isCooling = AreTutorialsOver() && vm.GrowFlyCoolingTimer > 0;
  SetShown(ui.flyCoolDownProgress, isCooling);
  SetShown(ui.growFlyVipIcon, isCooling && vm.IsGrowFlyRVTutorial);
  if (!isCooling) return;

  const float left = vm.GrowFlyCoolingTimer - DeltaTime();
  vm.GrowFlyCoolingTimer = left;
  // At least 1, so that a setting of 0 cannot divide by zero. With 30 set and 12 left, the bar
  // stands at 0.4.
  const auto whole = static_cast<float>(std::max(Constant::Get().growFlyCoolingTimer, 1));
  ui.flyCoolDownFillBar->fillAmount = left / whole;
  ui.coolDownFlyText->SetText(std::to_string(IdleCurrency(std::max(left, 0.F)).ToInt()));
}

}  // namespace wrigglet
