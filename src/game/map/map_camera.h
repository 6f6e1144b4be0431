// The moves of the map's camera as the player comes to the map and leaves it.
#pragma once

#include "engine/base/time.h"

namespace wrigglet {

class Node;

/// Back to the whole map, sharp and at rest.
void ResetMapCamera();
/// The same, over the food map.
void MoveMapCameraToFoods();
/// Sets out from wherever the player has scrolled to.
void ZoomMapCameraTo(const Node& place, Seconds duration);

}  // namespace wrigglet
