// Templates of the screens that open over the card game's board.
#pragma once

#include "engine/world/node.h"
#include "minigame/power.h"

namespace wrigglet {

Ref<Node> BuildWinScreen(Node& root);
Ref<Node> BuildOutOfSpaceScreen(Node& root);
/// Every level has been won.
Ref<Node> BuildComingSoonScreen(Node& root);
Ref<Node> BuildPowerPopup(Node& root, Power power);

}  // namespace wrigglet
