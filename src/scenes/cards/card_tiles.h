// What the cards look like: thick tiles, each face one of the game's foods or animals on a colour
// of its own.
#pragma once

#include <vector>

#include "engine/world/node.h"
#include "minigame/board/card_template_controller.h"

namespace wrigglet {

/// A card's size before the board or the holder scales it, and the part of it that is its edge.
inline constexpr Vec2 kCardSize{69, 77};
inline constexpr float kCardThickness = 7;

struct CardFaces {
  std::vector<CardSprite> normal;
  std::vector<CardSprite> special;
};

/// Made on the first visit and kept, so that each picture is rendered once.
const CardFaces& GetCardFaces();

Ref<CardTemplateController> BuildCard(Node& root);

/// A card that is only looked at.
Ref<Node> BuildStillCard(Node& root, const CardSprite& face);

}  // namespace wrigglet
