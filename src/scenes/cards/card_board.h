// The card game's board: the top bar, the table, the holder and the power buttons.
#pragma once

#include "engine/world/node.h"

namespace wrigglet {

struct CardFaces;
class PlayGameController;

struct CardBoard {
  PlayGameController& controller;
  /// Where special cards fly when they match.
  Node& specialCardGoal;
};

CardBoard AddCardBoard(Node& parent, const CardFaces& faces);

}  // namespace wrigglet
