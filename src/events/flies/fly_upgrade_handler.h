// The fly screen's grow button. Its taps are free, and each is one step of growth.
#pragma once

#include "engine/world/templates.h"
#include "events/upgrades/base_upgrade_handler.h"

namespace wrigglet {

class FlyController;

class FlyUpgradeHandler : public BaseUpgradeHandler {
 public:
  // Set by the scene.
  Ref<FlyController> flyCon;
  int maxTap = 0;  ///< One more than the steps that it grants.
  Template<Node> tapRipple;
  Ref<Animator> specialBtnTapAnim;  ///< Of the reward face.

  void Tap() override;
  void RewardGrowFlyTap();
  void UpdateData() override;

 private:
  void GrowFlyReward();
};

/// Removes its node a second after that is shown.
class DestroyFlyRipple : public Component {
  void OnEnable() override;
};

}  // namespace wrigglet
