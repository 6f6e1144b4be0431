// Handing out the parts of the object being played. Maggots and flies share one counter, so the
// parts go in index order, each to whoever asks first.
#pragma once

namespace wrigglet {

bool PartRemains();

/// Hands out the next part, which must remain, stores the new count and returns the part's index.
/// Taking the last one ends the level.
int TakePart();

/// The hunger upgrades bought for the animal, and for the food, that the player is at.
int AnimalHungerTaps();
int FoodHungerTaps();

}  // namespace wrigglet
