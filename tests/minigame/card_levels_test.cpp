// The levels that the game ships, and the reading of the table.
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/store/files.h"
#include "minigame/config.h"
#include "minigame/greedy_player.h"
#include "minigame/rules/card_grid.h"
#include "scenes/cards/card_game.h"
#include "scenes/cards/card_tiles.h"
#include "support/test_world.h"

namespace wrigglet {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::Gt;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Lt;

// The tests that try out bad files swap config.readText and config.MaxLevel, while the others read
// through the config as the constructor leaves it. Warnings that the reading gives land in
// world.log, which is how a skipped file shows up.
class CardLevels : public testing::Test {
 protected:
  CardLevels() { config.MaxLevel = kCardLevels; }

  std::vector<LevelData> Levels() const { return config.ReadTables(stock).levels; }

  TestWorld world;
  Config config;
  // Counted from the real card faces, so that a level is judged and dealt with the number of
  // pictures that the game has.
  FaceStock stock{.normal = static_cast<int>(GetCardFaces().normal.size()),
                  .special = static_cast<int>(GetCardFaces().special.size())};
};

TEST_F(CardLevels, AllAreDealableWithNoCardsInEachOthersWayOrOnTheEdge) {
  const std::vector<LevelData> levels = Levels();
  ASSERT_EQ(std::ssize(levels), kCardLevels);
  EXPECT_THAT(world.log.Warnings(), IsEmpty());
  for (const LevelData& level : levels) {
    // The first and last columns stay empty. Cells are numbered row after row, so the last cell of
    // one row and the first of the next have adjacent numbers and would count as neighbours when
    // blocking is worked out.
    EXPECT_THAT(level.X_Pos, Each(AllOf(Gt(1), Lt(MAX_SIZE_TABLE))));
    std::set<std::pair<int, int>> taken;
    for (std::size_t i = 0; i < level.X_Pos.size(); ++i) {
      // The set holds pairs of layer and cell, so cards may overlap across layers but not within
      // one.
      const int cell = CellAt(level.X_Pos[i], level.Y_Pos[i]);
      EXPECT_FALSE(taken.contains({level.Z_Pos[i], cell}))
          << "level " << &level - levels.data() + 1;
      // Takes the cells around the card as well as its own. A later card of the same layer must
      // therefore be at least two columns or two rows away.
      for (const int near : Neighbourhood(cell)) taken.emplace(level.Z_Pos[i], near);
    }
  }
}

TEST_F(CardLevels, AGreedyPlayerWithoutPowersWinsOftenEnough) {
  constexpr int kDeals = 200;
  int number = 0;
  for (const LevelData& level : Levels()) {
    // Seeding with the level's number gives a level the same 200 deals on each run, whatever
    // happens to the levels before it.
    Random random(++number);
    int wins = 0;
    for (int deal = 0; deal < kDeals; ++deal) {
      wins += GreedyWins(CardTable(DealLevel(level, stock, random).cards)) ? 1 : 0;
    }
    std::printf("level %2d: %3zu cards, %2d faces, won %3d%%\n", number, level.X_Pos.size(),
                level.TotalTypeTile, wins * 100 / kDeals);
    // The first five levels need 180 wins of 200 deals, the later ones 50.
    EXPECT_GE(wins, number <= 5 ? kDeals * 9 / 10 : kDeals / 4) << "level " << number;
  }
}

void MakeRandomMove(CardTable& table, Random& random) {
  // A full holder refuses a pick, so then the choice is among the four powers. Otherwise 4 numbers
  // of 16 are powers and the other 12 pick a card. The caller stops once the board is empty, so
  // there is a topmost card left to click.
  switch (random.Index(table.Holder().Full() ? 4 : 16)) {
    case 0:
      table.Hint();
      break;
    case 1:
      table.Undo();
      break;
    case 2:
      table.Shuffle(random);
      break;
    case 3:
      table.ReturnCardToButtomRaw();
      break;
    default:
      table.Pick(random.Pick(table.ListCardCanClick()));
      // Clears the triple that the pick may have completed. Without this call the three cards
      // would go on filling the holder.
      table.CheckHolder();
  }
}

TEST_F(CardLevels, RandomPlayWithPowersKeepsEveryFaceInWholeTriples) {
  Random random(7);
  for (const LevelData& level : Levels()) {
    CardTable table(DealLevel(level, stock, random).cards);
    while (!table.BoardIsEmpty()) {
      MakeRandomMove(table, random);
      // Counted afresh after each move, over board and holder together. Cards leave the game three
      // of a face at a time, and the powers merely move cards or swap faces, so a remainder means
      // that a card was lost, doubled or changed.
      std::map<int, int> inPlay;
      for (const CardNo card : table.CardsOnBoard()) ++inPlay[table.Card(card).cardID];
      for (const CardNo card : table.Holder().Row()) ++inPlay[table.Card(card).cardID];
      for (const auto& face : inPlay) ASSERT_EQ(face.second % kTriple, 0);
    }
    // With the board empty, whole triples leave nothing behind in the holder either, so no card
    // may keep another status.
    EXPECT_THAT(table.Cards(), Each(Field(&CardBase::Status, CardStatus::Disappear)));
  }
}

// A smallest valid level of three cards in one row. The time has no effect on whether the file is
// accepted, so it serves as a label that tells which file a level came from.
std::string Timed(int time) { return fmt::format("[2,4,6]\n[2,2,2]\n[0,0,0]\n{}\n3\n1", time); }

TEST_F(CardLevels, EveryFileThatCannotBeUsedIsSkippedAloneWithAWarningThatSaysWhy) {
  config.MaxLevel = 6;
  std::map<std::string, std::string> files{
      {"cards/Level/1.txt", Timed(1)},
      {"cards/Level/3.txt", "rubbish"},
      {"cards/Level/4.txt", "unreadable"},
      {"cards/Level/5.txt", Timed(5)},
      {"cards/Level/6.txt", "[2,4]\n[2,2]\n[0,0]\n4\n3\n1"},
      {"cards/Daily/1.txt", Timed(11)},
      {"cards/Daily/2.txt", "unreadable"},
      {"cards/Daily/3.txt", Timed(13)},
  };
  // Three outcomes reach the reader: no value for a file that is not there, as with
  // cards/Level/2.txt, an exception for one that cannot be read, and text that may still fail to
  // parse or to deal.
  config.readText = [&](const std::string& name) -> std::optional<std::string> {
    if (!files.contains(name)) return std::nullopt;
    if (files[name] == "unreadable") throw FileError(name + ": too large");
    return files[name];
  };

  const LevelTables tables = config.ReadTables(stock);
  const auto time = [](int value) { return Field(&LevelData::TotalTime, value); };
  // File 5 ends up second in the list, because the unusable files leave no gap.
  EXPECT_THAT(tables.levels, ElementsAre(time(1), time(5)));
  EXPECT_THAT(tables.daily, ElementsAre(time(11), time(13)));
  const auto missing = [](const char* name) {
    return fmt::format("{} is missing; the card levels after it move up one place", name);
  };
  // The order counts: within a table, the skipped files are reported before the missing ones, so
  // the warning for file 2 follows the one for file 6.
  EXPECT_THAT(world.log.Warnings(),
              ElementsAre("cards/Level/3.txt is skipped: fewer than 6 lines",
                          "cards/Level/4.txt is skipped, as it cannot be read: "
                          "cards/Level/4.txt: too large",
                          "cards/Level/6.txt is skipped: 2 cards do not make whole triples",
                          missing("cards/Level/2.txt"),
                          "cards/Daily/2.txt is skipped, as it cannot be read: "
                          "cards/Daily/2.txt: too large",
                          missing("cards/Daily/4.txt"), missing("cards/Daily/5.txt"),
                          missing("cards/Daily/6.txt")));
}

TEST_F(CardLevels, AFolderADeviceOrAHugeFileInPlaceOfALevelIsSkipped) {
  config.MaxLevel = 5;
  const TempFolder folder;
  const std::filesystem::path levels = folder.path / "cards/Level";
  std::filesystem::create_directories(levels / "2.txt");
  // Reading this link to its end would never finish, so the kind of file has to be checked before
  // its content is read.
  std::filesystem::create_symlink("/dev/zero", levels / "3.txt");
  // Five MiB of spaces, which must be refused for its size rather than for having too few lines.
  ReplaceFile(levels / "4.txt", std::string(5 << 20, ' '));
  for (const int number : {1, 5})
    ReplaceFile(levels / fmt::format("{}.txt", number), Timed(number));
  config.readText = [&](const std::string& name) { return ReadLevelFile(folder.path / name); };

  const LevelTables tables = config.ReadTables(stock);
  EXPECT_THAT(tables.levels,
              ElementsAre(Field(&LevelData::TotalTime, 1), Field(&LevelData::TotalTime, 5)));
  EXPECT_THAT(tables.daily, IsEmpty());
  EXPECT_THAT(world.log.Warnings(),
              ElementsAre(AllOf(HasSubstr("2.txt"), HasSubstr("not a regular file")),
                          AllOf(HasSubstr("3.txt"), HasSubstr("not a regular file")),
                          AllOf(HasSubstr("4.txt"), HasSubstr("too large"))));
}

}  // namespace
}  // namespace wrigglet
