// The offer of a wave of bonus maggots, which make one trip each. It comes after a quarter of a
// minute of play and can be tapped for half a minute.
#pragma once

#include "engine/world/component.h"

namespace wrigglet {

class BonusWave : public Component {
 public:
  /// Brings the offer one frame nearer, and shows it once it is due.
  void Advance(bool isCounting);
  void ShowBonusMaggot();
  /// Takes the offer, if there is one.
  void HandleBonusMaggot();
  /// Shows the double-speed button and the offer by turns.
  void Show_Speed_MaggotBonus();
  /// A wave dies with its level. An offer stands until it lapses.
  static void LeaveLevel();

 private:
  Routine BonusMaggotTappableTimer();
  void HideOffer();

  Task window_;
};

}  // namespace wrigglet
