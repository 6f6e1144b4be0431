// An animal on the world map. Tapping it enters its level, unlocking it first if need be.
#pragma once

#include "game/map/map_tile.h"

namespace wrigglet {

class OrganismClickHandler : public MapTile {
 public:
  /// The environment that it stands in, which follows from its place in the play order.
  int envNo = 0;

  void Tap() const override;
};

}  // namespace wrigglet
