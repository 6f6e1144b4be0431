// The invented ranking on the food completion panel: the player, one rival above and two below.
#pragma once

#include "core/idle_currency.h"

namespace wrigglet {

class Leaderboard;

/// Draws the player's new rank, stores it in `rivals`, and fills the panel's rows around `reward`.
void ShowFoodRanking(Leaderboard& rivals, IdleCurrency reward);

}  // namespace wrigglet
