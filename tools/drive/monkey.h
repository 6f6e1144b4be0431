// Plays without sense, to find what the game cannot take.
#pragma once

#include "drive/player.h"
#include "engine/base/random.h"

namespace wrigglet {

/// Taps controls and points at random, several a second and sometimes twice running, drags, and
/// goes away.
void Monkey(Player& player, Random& random, Seconds time);

}  // namespace wrigglet
