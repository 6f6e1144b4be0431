// The player's own level, which rises with every whole per cent eaten and brings a gift each time.
#pragma once

#include "engine/world/component.h"
#include "game/rewards/reward.h"

namespace wrigglet {

class PlayerLevel : public Component {
 public:
  /// The whole percentage of the object that was last counted.
  int playerLevelProgress = 0;

  /// After each part handed out.
  void PlayerLevelUp();
  /// Refreshes the bar and the number.
  static void ShowStatus();

  void SetAndShowPlayerLevelUp();
  /// Returns whether the press counted.
  bool Collect(Payout payout);
  /// Closes an unanswered panel and leaves its gift on the HUD for later.
  void PutPanelAside();

 private:
  void Awake() override;
  void LevelUp();

  Ref<Reward> reward_;
};

}  // namespace wrigglet
