// The game scene: the levels, the maps, the fly screen, the card game and all their panels.
#pragma once

#include "engine/world/node.h"

namespace wrigglet {

void BuildGameScene(Node& root);

}  // namespace wrigglet
