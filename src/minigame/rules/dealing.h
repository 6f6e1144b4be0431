// Dealing: which pictures a level plays with, and which face lands on which of its cells.
#pragma once

#include <vector>

#include "engine/base/random.h"
#include "minigame/rules/card_base.h"
#include "minigame/rules/level_data.h"

namespace wrigglet {

/// How many pictures there are to deal from.
struct FaceStock {
  int normal = 0;
  int special = 0;
};

/// One picture of the stock.
struct CardFace {
  bool special = false;
  int index = 0;

  bool operator==(const CardFace&) const = default;
};

struct Deal {
  /// The level's faces, by `cardID`.
  std::vector<CardFace> ChooseTileType;
  /// One card for each entry of the level.
  std::vector<CardBase> cards;
};

/// Throws `LevelError` unless the level can be filled with whole triples from the stock.
void CheckDealable(const LevelData& level, FaceStock stock);

/// Makes one triple of each special face, then the normal faces in turn. Throws as `CheckDealable`
/// does.
Deal InitListCard(const LevelData& level, FaceStock stock, Random& random);

/// Scatters a deal's cards over the level's cells, and returns them in the level's order.
std::vector<CardBase> LoopCreateMap(const LevelData& level, std::vector<CardBase> unplaced,
                                    Random& random);

/// Both steps, for a table without a scene.
Deal DealLevel(const LevelData& level, FaceStock stock, Random& random);

}  // namespace wrigglet
