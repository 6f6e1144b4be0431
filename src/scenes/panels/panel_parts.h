// What the reward panels have in common.
#pragma once

#include <functional>
#include <string>

#include "scenes/kit/kit.h"
#include "scenes/scene_context.h"

namespace wrigglet {

/// Coins that spring from `at` and fly to the balance, over every panel. It starts hidden.
Node& AddCoinBurst(const SceneContext& scene, std::string name, Vec2 at);

/// A counter where the HUD has the balance, for a panel that covers the HUD.
Text& AddBalance(Node& panel, std::string name);

/// A turning sunburst, to go behind a prize.
void AddSunburst(const SceneContext& scene, Node& parent, Vec2 at, float size);

/// A sum of money beside a heap of coins, in a hollow of the panel.
Text& AddPrize(Node& parent, std::string name, Vec2 at);

struct TenfoldButton {
  Node& node;
  Text& amount;
};

/// The big button that collects ten times the reward, and shows how much that is.
TenfoldButton AddTenfoldButton(const SceneContext& scene, Node& parent, std::string name,
                               std::string amountName, Vec2 at, std::function<void()> onClick);
/// The lesser button beneath it.
Node& AddCollectButton(Node& parent, std::string name, Vec2 at, std::function<void()> onClick);
/// The one button of a panel that offers no choice.
void AddClaimButton(Node& parent, std::string name, Vec2 at, std::function<void()> onClick);

}  // namespace wrigglet
