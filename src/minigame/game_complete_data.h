// How a level of the card game went.
#pragma once

#include <vector>

#include "minigame/rules/dealing.h"

namespace wrigglet {

struct GameCompleteData {
  int levelIndex = 0;
  bool isGameWin = false;
  /// One entry for each triple that cleared in the holder.
  std::vector<CardFace> normalCardsCollected;
  std::vector<CardFace> specialCardsCollected;
};

}  // namespace wrigglet
