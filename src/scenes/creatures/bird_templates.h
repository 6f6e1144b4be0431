// The chicken and the crow as they are seen: jointed models, and the clips that move them.
#pragma once

#include "engine/world/node.h"

namespace wrigglet {

class BirdClicker;

/// How high the crow flies over its node, which is enough to clear any object.
inline constexpr float kCrowAltitude = 0.44F;

Ref<BirdClicker> BuildChicken(Node& root);
Ref<BirdClicker> BuildCrow(Node& root);

/// Has both models made while `node` is on show, well before the first visit.
void PreloadBirds(Node& node);

}  // namespace wrigglet
