// The level's button to the fly screen, once the player has earned it.
#pragma once

namespace wrigglet {

/// Shows the button, or takes it and its tutorial away for the last few parts of the level.
void ShowGrowFlyOffer();

}  // namespace wrigglet
