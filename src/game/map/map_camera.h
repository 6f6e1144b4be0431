// The moves of the map's camera as the player comes to the map and leaves it.
#pragma once

#include "engine/base/time.h"

namespace wrigglet {

class Node;

/// The camera's orthographic size while the player chooses a level.
inline constexpr float kWholeMapSize = 7.7F;

/// Back to the whole map, sharp and at rest.
void ResetMapCamera();
/// The same, over the food map.
void MoveMapCameraToFoods();
/// Scrolls the animal map to a place, as far as the player could.
void ScrollMapCameraTo(const Node& place);
/// Sets out from wherever the player has scrolled to.
void ZoomMapCameraTo(const Node& place, Seconds duration);

}  // namespace wrigglet
