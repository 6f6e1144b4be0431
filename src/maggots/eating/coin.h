// What a maggot or a fly is paid for each part that it eats.
#pragma once

#include <functional>

#include "core/idle_currency.h"
#include "engine/base/math.h"

namespace wrigglet {

/// Raises the earning per part, and sends a coin from a point of the level to the balance, which is
/// credited when it arrives.
void AddCoin(Vec3 eater);

/// Only the flight, from a point of the canvas. `onArrival` may be empty.
void SendCoin(Vec3 from, IdleCurrency label, std::function<void()> onArrival);

}  // namespace wrigglet
