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
  /// Takes the offer. Returns false if there is none.
  bool HandleBonusMaggot();
  /// Shows the double-speed button and the offer by turns.
  void Show_Speed_MaggotBonus();
  /// A wave dies with its level, and an offer lapses, being sized for that level's colony.
  void LeaveLevel();

 private:
  Routine BonusMaggotTappableTimer();
  void HideOffer();

  Task window_;
};

}  // namespace wrigglet
