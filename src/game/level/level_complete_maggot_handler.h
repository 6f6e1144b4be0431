// One of the maggots that dance at the end of a level.
#pragma once

#include "engine/world/component.h"

namespace wrigglet {

class Animator;

class LevelCompleteMaggotHandler : public Component {
 public:
  /// Plays "MaggotDance" while it walks and "DanceLoop" on the spot.
  Ref<Animator> lcMaggotAnim;
  int rowNo = 0;
  bool isRight = false;
};

}  // namespace wrigglet
