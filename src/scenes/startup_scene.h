// The first scene: the loading screen, start-up, and the components that talk to outside services.
#pragma once

#include "engine/world/node.h"

namespace wrigglet {

/// Add it to the world first and the game scene second; it opens that one when start-up is done.
void BuildStartupScene(Node& root);

}  // namespace wrigglet
