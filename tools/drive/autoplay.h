// Plays sensibly: follows the tutorials, buys upgrades, answers panels and goes on to the next
// level.
#pragma once

#include "drive/player.h"

namespace wrigglet {

void PlayFor(Player& player, Seconds time);

/// Plays until every animal, food and event level is finished. Throws if progress stops.
void PlayAll(Player& player);

/// The parts handed out on all levels together.
int TotalPartsEaten();

}  // namespace wrigglet
