// Everything that lies over a level: counters, buttons, offers, tutorials and the small pop-ups. It
// keeps to the screen's edges, and leaves the middle to the object being eaten.
#pragma once

#include "engine/world/node.h"

namespace wrigglet {

class UIData;

/// Three empty rectangles along the bottom, 330 by 280 units each.
struct UpgradeSlots {
  Ref<Node> speed;
  Ref<Node> number;
  Ref<Node> hunger;
};

/// The room that the HUD leaves for other features.
struct HudSlots {
  UpgradeSlots animalUpgrades;  ///< Also on show in the event levels.
  UpgradeSlots foodUpgrades;
  Ref<Node> leaderboardCorner;  ///< Top left on a food level, 291 by 375 units.
};

/// Fills in the HUD's share of `ui`, whose `gameEnv` must be set. Every group starts hidden.
HudSlots BuildHud(Node& scene, UIData& ui);

}  // namespace wrigglet
