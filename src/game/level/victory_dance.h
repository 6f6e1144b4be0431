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
  struct HalfRow;

  Routine Dance();
  Routine GenerateRow(const HalfRow* row);
  void ShowDanceAnim() const;
  void SendInitial() const;
};

}  // namespace wrigglet
