#include "game/hud/grow_fly_offer.h"

#include "core/variable_manager.h"
#include "game/hud/hint_hands.h"
#include "game/roles/decay_object.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

/// Past this percentage the level is too near its end to be left for the fly screen.
constexpr int kLastPercentToGrowFly = 93;

}  // namespace

void ShowGrowFlyOffer() {
  const auto& vm = VariableManager::Instance();
  const bool isOffered =
      vm.IsTutorialOver && vm.IsGrowFlyActive != 0 && EatenPercent() <= kLastPercentToGrowFly;
  SetShown(Ui().growFlyBtn, isOffered);
  if (!isOffered) HideHint(Ui().growTutorial);
}

}  // namespace wrigglet
