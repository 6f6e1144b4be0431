// Tapping the level quickly hurries the colony, for as long as the taps keep coming. It listens to
// the `PointerArea` on its own node.
#pragma once

#include "engine/world/component.h"

namespace wrigglet {

class ScreenTapSpeedUpgrader : public Component {
 private:
  void Awake() override;
  void Update() override;
  void Press();
  void Release();
  bool TappedLately() const;
  void SetBoost(bool on);

  static constexpr double kLongAgo = -9999;

  /// The game time of the last press or release that counts.
  double tappedTime = kLongAgo;
  bool boosting_ = false;
};

}  // namespace wrigglet
