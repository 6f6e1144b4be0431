// What a maggot or a fly is paid for each part that it eats.
#pragma once

#include "engine/base/math.h"

namespace wrigglet {

/// Raises the earning per part, and sends a coin from a point of the level to the balance, which is
/// credited when it arrives.
void AddCoin(Vec3 eater);

}  // namespace wrigglet
