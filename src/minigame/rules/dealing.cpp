/*
 * Turns a parsed level into cards in two steps. `InitListCard` checks the level, chooses its faces
 * and makes whole triples that have no cell yet; `LoopCreateMap` then draws them at random onto
 * the level's cells. A `cardID` is an index into `ChooseTileType`, so the order of the faces there
 * must match the order that `MakeTriples` counts in.
 */
#include "minigame/rules/dealing.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "minigame/rules/card_grid.h"
#include "minigame/rules/take_random.h"

namespace wrigglet {
namespace {

int Triples(const LevelData& level) { return static_cast<int>(level.X_Pos.size()) / kTriple; }

/// Special faces included. A level that names a number gets about two triples a face, or more.
int FaceCount(const LevelData& level, FaceStock stock) {
  if (level.TotalTypeTile == 0) return stock.normal;
  // With 36 cards, so 12 triples, and 10 faces asked for, this gives 6, or fewer if the stock is
  // smaller. A negative number becomes 0.
  return std::clamp(std::min(level.TotalTypeTile, Triples(level) / 2), 0, stock.normal);
}

std::vector<CardFace> ChooseFaces(const LevelData& level, FaceStock stock, Random& random) {
  std::vector<CardFace> pool;
  pool.reserve(stock.normal);
  for (int i = 0; i < stock.normal; ++i) pool.push_back({.index = i});

  std::vector<CardFace> faces;
  if (level.TotalTypeTile != 0) {
    // Special faces come first because `MakeTriples` gives them the lowest numbers.
    for (int i = 0; i < stock.special; ++i) faces.push_back({.special = true, .index = i});
  }
  while (std::ssize(faces) < FaceCount(level, stock)) faces.push_back(TakeRandom(pool, random));
  return faces;
}

std::vector<CardBase> MakeTriples(int triples, int faceCount, int specials) {
  std::vector<CardBase> cards;
  for (int triple = 0; triple < triples; ++triple) {
    const bool special = triple < specials;
    // With 7 triples, 4 faces and 1 special, the faces run 0, 1, 2, 3, 1, 2, 3. A normal triple
    // needs `faceCount` above `specials`, or the remainder would divide by zero; `CheckDealable`
    // rules that out.
    const int face =
        special ? triple % faceCount : specials + (triple - specials) % (faceCount - specials);
    cards.insert(cards.end(), kTriple,
                 {.isSpecialCard = special, .cardID = face, .cardSpriteID = face});
  }
  return cards;
}

}  // namespace

void CheckDealable(const LevelData& level, FaceStock stock) {
  if (level.X_Pos.size() % kTriple != 0) {
    throw LevelError(fmt::format("{} cards do not make whole triples", level.X_Pos.size()));
  }
  if (Triples(level) < stock.special) throw LevelError("too few cards for the special faces");
  // When the special triples fill the level exactly, the number of faces does not matter.
  const bool needsNormalFace = Triples(level) > stock.special;
  if (stock.normal == 0 || (needsNormalFace && FaceCount(level, stock) <= stock.special)) {
    throw LevelError("too few faces to deal");
  }
}

Deal InitListCard(const LevelData& level, FaceStock stock, Random& random) {
  CheckDealable(level, stock);
  Deal deal{.ChooseTileType = ChooseFaces(level, stock, random)};
  const int faceCount = static_cast<int>(deal.ChooseTileType.size());
  deal.cards = MakeTriples(Triples(level), faceCount, stock.special);
  return deal;
}

std::vector<CardBase> LoopCreateMap(const LevelData& level, std::vector<CardBase> unplaced,
                                    Random& random) {
  std::vector<CardBase> placed;
  for (std::size_t i = 0; i < level.X_Pos.size(); ++i) {
    // `unplaced` must hold a card for each cell, which `InitListCard` provides.
    CardBase& card = placed.emplace_back(TakeRandom(unplaced, random));
    card.CardLayer = level.Z_Pos.at(i);
    card.Position = CellAt(level.X_Pos[i], level.Y_Pos.at(i));
  }
  return placed;
}

Deal DealLevel(const LevelData& level, FaceStock stock, Random& random) {
  Deal deal = InitListCard(level, stock, random);
  deal.cards = LoopCreateMap(level, std::move(deal.cards), random);
  return deal;
}

}  // namespace wrigglet
