// What the builders of the game scene's screens share: the places to build under, and the
// controllers to hand their references to.
#pragma once

#include "engine/world/node.h"
#include "game/game_controller.h"
#include "game/ui_data.h"
#include "scenes/calls.h"
#include "scenes/hud/hud.h"

namespace wrigglet {

struct SceneContext {
  /// The roots of the three screens in the world are `ui.gameEnv`, `ui.mainEnv` and `ui.flyEnv`.
  Node& root;
  GameController& game;
  UIData& ui;
  HudSlots slots;

  // Canvases over the HUD, from the bottom up. Within one, what is built later lies on top.
  Node& popUps;
  Node& completion;  ///< The panels that end a level.
  Node& offline;     ///< Over the card game too, since the player can leave at any time.
  Node& bursts;      ///< Coins that fly over a panel.
};

}  // namespace wrigglet
