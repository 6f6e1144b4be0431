// Leaving a food or an event level, whether by its button or by finishing it.
#pragma once

namespace wrigglet {

void LeaveFoodForAnimal();
void LeaveFoodForMap();
/// From an event level.
void MoveToAnimal();

}  // namespace wrigglet
