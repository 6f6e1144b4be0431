/*
 * Checks the rules of the card table on small boards written as strings, where a letter is a face
 * and its index is the card's number. Picked() lays the cards out and plays the first few through
 * Pick() and CheckHolder(), the pair of calls that makes up a move. Held() and Faces() then turn
 * card numbers back into letters for comparison. The tests go on from there with hints, undo,
 * shuffles, returned cards and the spread, and the random ones use fixed seeds.
 */
#include "minigame/rules/card_table.h"

#include <set>
#include <string>

#include <gmock/gmock.h>

#include "minigame/rules/card_grid.h"
#include "minigame/rules/free_cells.h"

namespace wrigglet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Columns and rows count from 1, while cells count from 0: column 4 of row 4 is cell 3 + 3 *
// MAX_SIZE_TABLE. The face is stored as its character code, which Faces() casts back.
CardBase CardAt(int column, int row, int layer, char face = 'A') {
  return {.cardID = face, .CardLayer = layer, .Position = CellAt(column, row)};
}

/// Cards side by side, one for each letter, of which the first few have been picked in order.
CardTable Picked(const std::string& faces, CardNo picks) {
  std::vector<CardBase> cards;
  cards.reserve(faces.size());
  for (int i = 0; i < std::ssize(faces); ++i) {
    // Eight cards to a row and two cells apart on one layer, so that none blocks another. Card 9,
    // for instance, lies in column 4 of row 4.
    cards.push_back(CardAt(2 + i % 8 * 2, 2 + i / 8 * 2, 0, faces[i]));
  }
  CardTable table(cards);
  for (CardNo card = 0; card < picks; ++card) {
    EXPECT_TRUE(table.Pick(card));
    // Runs after each pick, so completed triples are already gone from the table that is returned.
    table.CheckHolder();
  }
  return table;
}

std::string Faces(const CardTable& table, const std::vector<CardNo>& cards) {
  std::string faces;
  for (const CardNo card : cards) faces += static_cast<char>(table.Card(card).cardID);
  return faces;
}

std::string Held(const CardTable& table) { return Faces(table, table.Holder().Row()); }

TEST(CardTable, ACardIsBlockedByHigherCardsOnNeighbouringCells) {
  struct Case {
    CardBase lower, other;
    bool blocked;
  };
  // The last case looks far apart but is not. Column 20 of row 3 is cell 59 and column 1 of row 4
  // is cell 60, and blocking goes by cell numbers.
  const Case cases[] = {
      {CardAt(5, 5, 0), CardAt(4, 4, 1), true},  {CardAt(5, 5, 0), CardAt(6, 6, 1), true},
      {CardAt(5, 5, 0), CardAt(5, 5, 3), true},  {CardAt(5, 5, 0), CardAt(7, 5, 1), false},
      {CardAt(5, 5, 0), CardAt(5, 3, 1), false}, {CardAt(5, 5, 0), CardAt(5, 5, 0), false},
      {CardAt(20, 3, 0), CardAt(1, 4, 1), true},
  };
  for (const Case& row : cases) {
    CardTable table({row.lower, row.other});
    EXPECT_EQ(table.Card(0).CanClick, !row.blocked) << row.other.Position;
    // Tried on a copy, as a successful pick would take card 0 off the board that the following
    // lines still need.
    EXPECT_EQ(CardTable(table).Pick(0), !row.blocked);
    EXPECT_TRUE(table.Pick(1));
    EXPECT_FALSE(table.Pick(1));
    EXPECT_THAT(table.ListCardCanClick(), ElementsAre(0));
  }
}

TEST(CardTable, APickLandsBehindTheFirstPickedCardOfItsFace) {
  EXPECT_THAT(Picked("ABBA", 4).Holder().Row(), ElementsAre(0, 3, 1, 2));
  // After A, D, B, A the row is 0, 3, 1, 2. The second D then goes to place 2, one past place 1
  // where the first D was put, although the second A has since pushed that D along. This gives 0,
  // 3, 4, 1, 2.
  EXPECT_THAT(Picked("ADBAD", 5).Holder().Row(), ElementsAre(0, 3, 4, 1, 2));
  EXPECT_EQ(Held(Picked("ADBADBB", 7)), "AADD");
}

TEST(CardTable, SevenCardsLoseUnlessTheLastMakesATriple) {
  CardTable lost = Picked("AABBCCDA", 7);
  EXPECT_TRUE(lost.Holder().CheckGameOver());
  EXPECT_FALSE(lost.Pick(7));

  CardTable saved = Picked("AABBCCA", 6);
  // Picked by hand, without CheckHolder(), to look at the moment when seven cards are held and
  // three of them match. The game must not count as over then.
  saved.Pick(6);
  EXPECT_FALSE(saved.Holder().CheckGameOver());
  EXPECT_THAT(saved.CheckHolder(), ElementsAre(0, 1, 6));
  EXPECT_EQ(Held(saved), "BBCC");
}

TEST(CardTable, AHintTakesTheFaceHeldMost) {
  struct Case {
    std::string faces;
    CardNo picks;
    std::string hinted, left;
  };
  // The cards returned include those already held. With B, A, A in the holder, one A comes from
  // the board and B stays. A tie goes to the face that comes first in the row, or first on the
  // board if nothing is held.
  const Case cases[] = {
      {"BAABBA", 3, "AAA", "B"},
      {"ABABAB", 2, "AAA", "B"},
      {"BAABBA", 0, "BBB", ""},
      // C moves into the place that the cleared A left, ahead of B.
      {"ABAACBBCC", 5, "CCC", "B"},
      {"AAA", 3, "", ""},
  };
  for (const Case& row : cases) {
    CardTable table = Picked(row.faces, row.picks);
    EXPECT_EQ(Faces(table, table.Hint()), row.hinted) << row.faces;
    EXPECT_EQ(Held(table), row.left) << row.faces;
  }
}

TEST(CardTable, AHintPrefersOpenCardsAndDigsForTheRest) {
  // Four cards of A, of which 0 and 1 lie under a B. The hint takes the open 2 and 3 first and
  // then card 0 from beneath its cover. B has two cards and cannot make a triple.
  CardTable table({CardAt(2, 2, 0), CardAt(6, 2, 0), CardAt(10, 2, 0), CardAt(14, 2, 0),
                   CardAt(2, 2, 1, 'B'), CardAt(6, 2, 1, 'B')});
  EXPECT_THAT(table.Hint(), ElementsAre(2, 3, 0));
  EXPECT_THAT(table.CardsOnBoard(), ElementsAre(1, 4, 5));
}

TEST(CardTable, UndoPutsBackTheLatestPickThatIsStillHeld) {
  CardTable table = Picked("ABACCC", 6);
  // The three C were cleared and cannot come back. Undo follows the order of picking, not the row,
  // which is 0, 2, 1 here.
  EXPECT_EQ(table.Undo(), 2U);
  EXPECT_EQ(table.Undo(), 1U);
  EXPECT_EQ(table.Undo(), 0U);
  EXPECT_EQ(table.Undo(), std::nullopt);

  CardTable stacked({CardAt(5, 5, 0), CardAt(5, 6, 1)});
  stacked.Pick(1);
  stacked.Undo();
  EXPECT_THAT(stacked.ListCardCanClick(), ElementsAre(1));
}

TEST(CardTable, AShuffleMovesFacesWithTheirSpecialMarkButLeavesTheHolder) {
  std::vector<CardBase> cards = Picked("SSSAAABBBCCC", 0).Cards();
  for (CardBase& card : cards) card.isSpecialCard = card.cardID == 'S';
  CardTable table(cards);
  table.Pick(0);
  table.Pick(3);
  const std::string before = Faces(table, table.CardsOnBoard());

  Random random(3);
  table.Shuffle(random);
  const std::string after = Faces(table, table.CardsOnBoard());
  EXPECT_NE(after, before);
  EXPECT_TRUE(std::ranges::is_permutation(after, before));
  EXPECT_EQ(Held(table), "SA");
  // Card numbers keep their places while the faces travel between them, and the special mark has
  // to travel along.
  for (CardNo i = 0; i < cards.size(); ++i) {
    EXPECT_EQ(table.Card(i).isSpecialCard, table.Card(i).cardID == 'S');
    EXPECT_EQ(table.Card(i).Position, cards[i].Position);
  }
}

TEST(CardTable, ReturnedCardsFillTheFreeCellsOfTheBottomRow) {
  CardTable table = Picked("ABCDEFGHI", 2);
  EXPECT_THAT(table.ReturnCardToButtomRaw(), ElementsAre(1, 0));
  // Cell 506 is in row 26, one below the last row that a level file may use.
  EXPECT_EQ(table.Card(1).Position, 506);
  EXPECT_EQ(table.Card(0).Position, 507);
  EXPECT_EQ(table.Card(0).CardLayer, 1);

  for (CardNo card = 2; card < 9; ++card) table.Pick(card);
  // Up to three cards go back at a time, from the end of the row. Two cells are taken already, so
  // after these three the next call finds room for just two, which makes seven in all.
  EXPECT_THAT(table.ReturnCardToButtomRaw(), ElementsAre(8, 7, 6));
  EXPECT_THAT(table.ReturnCardToButtomRaw(), ElementsAre(5, 4));
  EXPECT_FALSE(table.CanReturnCards());
  EXPECT_THAT(table.ReturnCardToButtomRaw(), IsEmpty());

  EXPECT_TRUE(table.Pick(0));
  EXPECT_TRUE(table.CanReturnCards());
  table.Undo();
  EXPECT_FALSE(table.CanReturnCards());
}

TEST(CardTable, ASpreadUncoversEveryCardThatFitsAndLosesNone) {
  Random random(4);
  // All twelve cards start on one cell and one layer, so twelve different cells afterwards can
  // only come from the spread.
  CardTable small(std::vector(12, CardAt(5, 5, 2)));
  small.RandomRemainCard(random);
  std::set<int> cells;
  for (const CardBase& card : small.Cards()) {
    EXPECT_EQ(card.CardLayer, 0);
    cells.insert(card.Position);
  }
  EXPECT_EQ(cells.size(), 12U);

  CardTable large(std::vector(150, CardAt(5, 5, 0)));
  large.RandomRemainCard(random);
  EXPECT_EQ(large.CardsOnBoard().size(), 150U);
}

TEST(FreeCells, ClosingACellDoesNotWrapRoundTheEdge) {
  const auto closedBy = [](int cell) {
    FreeCells after;
    after.FilterListIndex(cell);
    std::vector<int> closed;
    // The difference needs both lists in ascending order.
    std::ranges::set_difference(FreeCells().Cells(), after.Cells(), std::back_inserter(closed));
    return closed;
  };
  EXPECT_THAT(closedBy(45), ElementsAre(24, 25, 26, 44, 45, 46, 64, 65, 66));
  // Cell 39 ends its row. Going by numbers alone would also close 20, 40 and 60, which lie at the
  // far side of the board.
  EXPECT_THAT(closedBy(39), ElementsAre(18, 19, 38, 39, 58, 59));
}

TEST(CardTable, KnowsWhenNoTwoOpenCardsMatch) {
  EXPECT_FALSE(Picked("ABA", 0).OnCheckLose());
  // With the first A in the holder, the open cards are B and A. The held A does not count as a
  // match.
  EXPECT_TRUE(Picked("ABA", 1).OnCheckLose());
}

}  // namespace
}  // namespace wrigglet
