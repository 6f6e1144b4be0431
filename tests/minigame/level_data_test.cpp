/*
 * Checks the way from the text of a level file to dealt cards. ParseLevel() turns the lines into a
 * LevelData or throws a LevelError that names the fault. DealLevel() then gives the cells their
 * faces in whole triples, and CheckDealable() refuses a level for which that is impossible. The
 * dealing tests skip the text and build their levels with FlatLevel().
 */
#include "minigame/rules/level_data.h"

#include <map>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "minigame/rules/card_grid.h"
#include "minigame/rules/dealing.h"

namespace wrigglet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(LevelFile, ReadsEveryLineWhateverTheBracketsAndLineEnds) {
  // The lines are columns, rows, layers, time, faces, size and height, and what follows the
  // seventh is ignored. Spaces, a leading plus and carriage returns must not matter.
  const LevelData level =
      ParseLevel(" { 2, +4 ,6} \r\n(3,3,5)\r\n[0,0,1]\r\n90\r\n 4\r\n1.25\r\n-12.5\r\nnotes");
  EXPECT_THAT(level.X_Pos, ElementsAre(2, 4, 6));
  EXPECT_THAT(level.Y_Pos, ElementsAre(3, 3, 5));
  EXPECT_THAT(level.Z_Pos, ElementsAre(0, 0, 1));
  EXPECT_EQ(level.TotalTime, 90);
  EXPECT_EQ(level.TotalTypeTile, 4);
  EXPECT_EQ(level.SizeBoard, 1.25F);
  EXPECT_EQ(level.positionY, -12.5F);
}

TEST(LevelFile, TheHeightIsOptionalAndDailyLevelsHaveNone) {
  const std::string six = "[2]\n[2]\n[0]\n600\n3\n1";
  EXPECT_EQ(ParseLevel(six).positionY, 256);
  // A final line break leaves an empty seventh line, which must count as no height rather than as
  // a bad number.
  EXPECT_EQ(ParseLevel(six + "\n").positionY, 256);
  EXPECT_EQ(ParseLevel(six + "\n10", LevelFormat::Daily).positionY, 256);
}

TEST(LevelFile, SaysWhatIsWrong) {
  std::string endless = "[";
  for (int i = 0; i < 5000; ++i) endless += "2,";
  // Most rows spoil one line of a valid level. A plus sign is allowed before a number but not
  // before another sign, and nan and inf are refused even though they are floating-point values.
  const std::pair<std::string, const char*> cases[] = {
      {"", "fewer than 6 lines"},
      {"[2]\n[2]\n[0]\n600\n3", "fewer than 6 lines"},
      {"[]\n[]\n[]\n600\n3\n1", "no numbers"},
      {"[\n[2]\n[0]\n600\n3\n1", "no numbers"},
      {"[2,]\n[2]\n[0]\n600\n3\n1", "a column is not a number"},
      {"[2]\n[2.5]\n[0]\n600\n3\n1", "a row is not a number"},
      {"[2]\n[2]\n[0]\n99999999999\n3\n1", "the time is not a number"},
      {"[2]\n[2]\n[0]\n600\n+-3\n1", "faces is not a number"},
      {"[2,4]\n[2]\n[0]\n600\n3\n1", "differ in length"},
      {"[0]\n[2]\n[0]\n600\n3\n1", "a column is 0"},
      {"[2]\n[26]\n[0]\n600\n3\n1", "a row is 26"},
      {"[2]\n[2]\n[-1]\n600\n3\n1", "a layer is -1"},
      {"[2]\n[2]\n[2000000000]\n600\n3\n1", "a layer is 2000000000"},
      {"[2]\n[2]\n[0]\n600\n3\n1,5", "size is not a number"},
      {"[2]\n[2]\n[0]\n600\n3\nnan", "size is not a number"},
      {"[2]\n[2]\n[0]\n600\n3\n1\ninf", "height is not a number"},
      {endless + "2]\n[2]\n[0]\n600\n3\n1", "more than 999 cards"},
  };
  for (const auto& row : cases) {
    EXPECT_THAT([&] { ParseLevel(row.first); }, ThrowsMessage<LevelError>(HasSubstr(row.second)));
  }
}

// Does not check its arguments, so the tests can also ask for levels that cannot be dealt, such as
// one of 25 cards.
LevelData FlatLevel(int cards, int faces) {
  LevelData level{.TotalTypeTile = faces};
  for (int i = 0; i < cards; ++i) {
    level.X_Pos.push_back(2 + i % 8 * 2);
    level.Y_Pos.push_back(2 + i / 8 * 2);
    level.Z_Pos.push_back(0);
  }
  return level;
}

TEST(Dealing, DealsTheFacesInTurnAfterOneTripleOfEachSpecial) {
  struct Case {
    int cards, faces;
    FaceStock stock;
    std::map<int, int> cardsPerFace;
  };
  // In the second case, 36 cards are 12 triples. One goes to the special face 0, and the other 11
  // go round three normal faces as 4, 4 and 3, which makes 12, 12 and 9 cards.
  const Case cases[] = {
      {36, 3, {10, 0}, {{0, 12}, {1, 12}, {2, 12}}},
      {36, 4, {10, 1}, {{0, 3}, {1, 12}, {2, 12}, {3, 9}}},
      {18, 9, {10, 1}, {{0, 3}, {1, 9}, {2, 6}}},
      {36, 9, {2, 0}, {{0, 18}, {1, 18}}},
      {15, 0, {4, 0}, {{0, 6}, {1, 3}, {2, 3}, {3, 3}}},
      {3, 3, {10, 1}, {{0, 3}}},
  };
  Random random(1);
  for (const Case& row : cases) {
    const Deal deal = DealLevel(FlatLevel(row.cards, row.faces), row.stock, random);
    std::map<int, int> cardsPerFace;
    for (const CardBase& card : deal.cards) {
      ++cardsPerFace[card.cardID];
      // Special faces come first, so their numbers are those below the count of specials. The same
      // number is the index into ChooseTileType.
      EXPECT_EQ(card.isSpecialCard, card.cardID < row.stock.special);
      EXPECT_EQ(deal.ChooseTileType.at(card.cardID).special, card.isSpecialCard);
    }
    EXPECT_EQ(cardsPerFace, row.cardsPerFace);
  }
}

TEST(Dealing, KeepsTheCellsButVariesThePicturesAndWhereTheyLand) {
  Random random(2);
  std::set<int> picturesSeen;
  std::set<int> facesOnFirstCell;
  for (int i = 0; i < 60; ++i) {
    const Deal deal = DealLevel(FlatLevel(24, 4), {.normal = 10}, random);
    std::set<int> pictures;
    for (const CardFace& face : deal.ChooseTileType) pictures.insert(face.index);
    EXPECT_EQ(pictures.size(), 4U);
    EXPECT_EQ(deal.cards[9].Position, 3 + 3 * MAX_SIZE_TABLE);
    // merge() moves elements out of the set, so the size has to be checked before this.
    picturesSeen.merge(pictures);
    facesOnFirstCell.insert(deal.cards[0].cardID);
  }
  EXPECT_EQ(picturesSeen.size(), 10U);
  EXPECT_EQ(facesOnFirstCell.size(), 4U);
}

TEST(Dealing, RefusesWhatCannotBeFilledWithTriples) {
  const FaceStock stock{.normal = 10, .special = 2};
  // 25 cards leave one over. Three cards are a single triple, too few for two specials, and with
  // two faces both are special and nothing is left for the other triples.
  EXPECT_THROW(CheckDealable(FlatLevel(25, 4), stock), LevelError);
  EXPECT_THROW(CheckDealable(FlatLevel(3, 4), stock), LevelError);
  EXPECT_THROW(CheckDealable(FlatLevel(24, 2), stock), LevelError);
  EXPECT_THROW(CheckDealable(FlatLevel(24, -5), stock), LevelError);
  EXPECT_THROW(CheckDealable(FlatLevel(24, 0), {.normal = 2, .special = 2}), LevelError);
}

}  // namespace
}  // namespace wrigglet
