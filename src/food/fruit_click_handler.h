// A food on the food map. Tapping it enters its level, unlocking it first if need be.
#pragma once

#include "core/kinds.h"
#include "game/map/map_tile.h"

namespace wrigglet {

class FruitClickHandler : public MapTile {
 public:
  FruitType fruitType = FruitType::None;

  void Tap() const override;
};

}  // namespace wrigglet
