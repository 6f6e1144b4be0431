// How a level looks on either map: the thing itself or its remains, a ripple, and a sign with its
// name that says whether it is open, locked or finished.
#pragma once

#include <string>

#include "engine/world/node.h"

namespace wrigglet {

class MapTile;

struct TileSigns {
  Node& playMark;
  /// The tutorial's hand, which starts hidden.
  Node& pointer;
};

/// Gives the tile its body and lets it be tapped; its sign goes under `signs`. The model is drawn
/// `size` times as large as in its level, and is not read before it is needed.
TileSigns DressTile(MapTile& tile, const std::string& model, float size, Node& signs);

}  // namespace wrigglet
