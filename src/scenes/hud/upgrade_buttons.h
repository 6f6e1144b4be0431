// The speed, number and hunger buttons along the bottom of the animal and the food levels.
#pragma once

#include "scenes/hud/hud.h"

namespace wrigglet {

void BuildUpgradeButtons(const HudSlots& slots, UIData& ui);

}  // namespace wrigglet
