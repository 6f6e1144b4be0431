// Pieces of interface that several of the level's events use.
#pragma once

#include <functional>
#include <string>

#include "engine/world/node.h"

namespace wrigglet {

class Animator;

/// Keeps a node of the interface over a point of the level, on a screen of any shape.
void PinToLevel(Node& widget, Vec3 point, Vec2 offset = Vec2{0});
/// The same, over a node of the level wherever it goes.
void PinToLevel(Node& widget, Node& anchor, Vec2 offset = Vec2{0});

struct BurstingBubble {
  /// On the bubble's own node, which starts hidden and has the button. It floats or bursts.
  Animator& animator;
  /// For what the bubble holds.
  Node& inside;
};

BurstingBubble AddBurstingBubble(Node& parent, std::string name, float size,
                                 std::function<void()> onTap);

}  // namespace wrigglet
