// The pop-up that now and then shows how far the colony has come, and pays a reward for it.
#pragma once

#include "engine/world/component.h"
#include "game/rewards/reward.h"

namespace wrigglet {

class MidLevelReward : public Component {
 public:
  void ShowLevelInterPopUp();
  /// Does nothing while a claim is running.
  void InterClaimAmount();
  /// Closes the pop-up without paying, to make way for the completion panel.
  void Dismiss();

 private:
  void Awake() override;

  Ref<Reward> reward_;
};

}  // namespace wrigglet
