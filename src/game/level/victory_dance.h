// Twelve maggots walk in from both sides in two rows, dance on the spot, and walk out again.
#pragma once

#include <vector>

#include "engine/world/component.h"

namespace wrigglet {

class LevelCompleteMaggotHandler;

class VictoryDance : public Component {
 public:
  std::vector<Ref<LevelCompleteMaggotHandler>> lcMags;

  void HandleGameComplete() { StartRoutine(Dance()); }
  /// Forgets the dancers, who go with their level.
  void Stop();

 private:
  Routine Dance();
  Routine GenerateFirstLRow() { return GenerateRow(0, false); }
  Routine GenerateFirstRRow() { return GenerateRow(0, true); }
  Routine GenerateSecondLRow() { return GenerateRow(1, false); }
  Routine GenerateSecondRRow() { return GenerateRow(1, true); }
  Routine GenerateRow(int rowNo, bool isRight);
  void ShowDanceAnim() const;
  void SendInitial() const;
};

}  // namespace wrigglet
