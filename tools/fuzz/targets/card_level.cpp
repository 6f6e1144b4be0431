// Any text as a level of the card game. What is accepted is dealt and played with every power.
#include "fuzz/harness.h"
#include "minigame/rules/card_table.h"
#include "minigame/rules/dealing.h"

namespace wrigglet {

void Fuzz(std::string_view input) {
  constexpr FaceStock kStock{.normal = 12, .special = 2};
  Random random(kFuzzSeed);
  CardTable table;
  try {
    table = CardTable(DealLevel(ParseLevel(input), kStock, random).cards);
  } catch (const LevelError&) {
    return;
  }

  table.Pick(table.ListCardCanClick().at(0));
  table.Undo();
  while (!table.BoardIsEmpty() && table.Pick(table.ListCardCanClick().back())) table.CheckHolder();
  table.ReturnCardToButtomRaw();
  table.Shuffle(random);
  table.RandomRemainCard(random);
  while (!table.Hint().empty()) continue;
  Require(table.BoardIsEmpty(), "hints clear any board");
}

}  // namespace wrigglet
