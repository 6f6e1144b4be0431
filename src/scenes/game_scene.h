// The game scene.
#pragma once

#include "engine/world/node.h"

namespace wrigglet {

void BuildGameScene(Node& root);

}  // namespace wrigglet
