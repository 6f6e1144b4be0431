// The older toilet button: a tap drops a new toilet from the sky. The scene keeps it hidden.
#pragma once

#include "engine/world/node.h"
#include "game/roles/features.h"

namespace wrigglet {

class ToiletHandler : public Component, public ToiletButton {
 public:
  Ref<Node> vipIcon, plusIcon;

  void RewardToilet();
  void HandleToiletReward();
  void ShowWithoutIcons() override;

 private:
  Task drop_;
};

}  // namespace wrigglet
