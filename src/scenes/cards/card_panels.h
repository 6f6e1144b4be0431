// Templates of the screens that open over the card game's board.
#pragma once

#include "engine/world/node.h"

namespace wrigglet {

class PowerPopup;

Ref<Node> BuildWinScreen(Node& root);
Ref<Node> BuildOutOfSpaceScreen(Node& root);
/// Every level has been won.
Ref<Node> BuildComingSoonScreen(Node& root);

Ref<PowerPopup> BuildHintPopup(Node& root);
Ref<PowerPopup> BuildShufflePopup(Node& root);
Ref<PowerPopup> BuildUndoPopup(Node& root);

}  // namespace wrigglet
