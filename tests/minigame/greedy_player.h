// A simple player of the card game. It sees only the uncovered cards and the holder, plans no
// further than the next triple, and uses no powers.
#pragma once

#include <algorithm>
#include <tuple>

#include "minigame/rules/card_table.h"

namespace wrigglet {

/// Finishes a triple if one is in sight and fits. Otherwise it adds to what it holds, then goes for
/// the face it sees most of, and digs from the top.
inline CardNo GreedyChoice(const CardTable& table) {
  const std::vector<CardNo>& open = table.ListCardCanClick();
  const auto room = MAX_HOLDER - std::ssize(table.Holder().Row());
  return *std::ranges::max_element(open, {}, [&](CardNo card) {
    const int face = table.Card(card).cardID;
    const int held = table.Holder().Count(face);
    const auto inSight =
        std::ranges::count(open, face, [&](CardNo other) { return table.Card(other).cardID; });
    const bool finishes = held + inSight >= kTriple && kTriple - held <= room;
    return std::tuple(finishes, held, finishes ? 0 : inSight, table.Card(card).CardLayer);
  });
}

inline bool GreedyWins(CardTable table) {
  while (!table.BoardIsEmpty() && table.Pick(GreedyChoice(table))) table.CheckHolder();
  return table.BoardIsEmpty();
}

}  // namespace wrigglet
