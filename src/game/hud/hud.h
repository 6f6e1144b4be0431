// Which groups of the HUD each screen shows.
#pragma once

namespace wrigglet {

/// Shows the HUD of the kind of level being played, and hides the other kinds'.
void ShowLevelHud();
/// Hides every kind of level's HUD.
void HideLevelHud();

enum class MapSide { Animals, Foods };

/// Shows one of the two maps with its buttons, in place of the level.
void ShowMapSide(MapSide side);
void HideMapButtons();

}  // namespace wrigglet
