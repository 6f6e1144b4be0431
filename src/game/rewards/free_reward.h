// The reward inside the roaming bubble, and the panel on which it is claimed.
#pragma once

#include "engine/world/component.h"
#include "game/rewards/reward.h"

namespace wrigglet {

class FreeReward : public Component {
 public:
  /// Works the reward out and opens the panel.
  void ExtraEarning();
  /// Does nothing while a claim is running.
  void Claim();

 private:
  void Awake() override;

  Ref<Reward> reward_;
};

}  // namespace wrigglet
