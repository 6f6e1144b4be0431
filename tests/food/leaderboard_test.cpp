/*
 * Checks how rivals' names and flags are drawn, how the board's rows swap places while a food is
 * eaten, and what the completion panel shows and pays. The draws are tested alone in a bare world.
 * The board is tested in a running game, where FoodRace sets the eaten share, lets time pass for
 * the climb and reads the order back from the heights of the rows. Order is therefore meaningful
 * only once a climb has had its time, while the rank text can be read right after the step.
 */
#include <map>
#include <set>

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/base/assets.h"
#include "engine/base/text.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "food/fruit_ranking_handler.h"
#include "food/rivals.h"
#include "game/game_controller.h"
#include "game/game_new_logic_controller.h"
#include "game/roles/decay_object.h"
#include "game/ui_data.h"
#include "support/test_game.h"

namespace wrigglet {
namespace {

// One name short of the eleven that a draw needs. The closing line break lets a test append one
// more line.
constexpr const char* kTenNames = "1,a\n2,b\n3,c\n4,d\n5,e\n6,f\n7,g\n8,h\n9,i\n10,j\n";

TEST(Rivals, HaveDifferentNamesCutToFiveLetters) {
  const TestWorld world;
  // Twelve lines give eleven names, because Otto counts once with or without the carriage return.
  // Letters are counted, not bytes, so Éloïse keeps five of them, and a name of exactly five, such
  // as Nacho, gets the dots too.
  const auto names = DrawRivalNames(
      "1,Otto\r\n2,Otto\n3,Nacho\n4,Crumbcake,x\n5,Zoë\n6,Éloïse\n7,a\n8,b\n9,c\n10,d\n11,e\n12,"
      "f\n");
  // The names come in a drawn order, so they are compared as a multiset, which still notices a
  // name that occurs twice.
  EXPECT_EQ(std::multiset(names.begin(), names.end()),
            (std::multiset<std::string>{"Otto", "Nacho...", "Crumb...", "Zoë", "Éloïs...", "a", "b",
                                        "c", "d", "e", "f"}));
}

TEST(Rivals, AreRefusedWhenAPoolIsTooSmallOrMalformed) {
  const TestWorld world;
  // In turn: no eleventh line, a name that is already there, a line without a comma, and an empty
  // name.
  for (const char* last : {"", "11,a", "eleven", "11,"}) {
    EXPECT_THROW(DrawRivalNames(std::string(kTenNames) + last), AssetError) << last;
  }
  EXPECT_THROW(DrawFlags({Picture(Portrait{})}), AssetError);
}

TEST(Rivals, NeverFlyThePlayersFlag) {
  const TestWorld world;
  // With two pictures, the last flag, the player's, must occur once, so the other ten all show the
  // second picture. That is why a single picture is refused.
  const auto flags = DrawFlags({Picture(Portrait{}), Picture(Portrait{})});
  ASSERT_EQ(flags.size(), 11);
  EXPECT_EQ(std::ranges::count(flags, flags.back()), 1);
}

// A plain local object and not a gtest fixture, so that a loop can start a fresh game for each
// case.
struct FoodRace : TestGame {
  FoodRace() : TestGame({.save = PastTutorials(), .remote = R"({"IsFruitFirst": 1})"}) {
    Wait(0.5s);
  }

  static FruitRankingHandler& Board() { return FruitRankingHandler::Instance(); }

  // The division rounds down and the added one takes the count just past the share: 35 percent of
  // 130 parts is 45, and 46 parts are 35.4 percent. The index and the object's own count must
  // agree before the step.
  void EatTo(int percent) {
    const int parts = static_cast<int>(CurrentObject()->allDecayParts.size());
    GameData::Instance().curDecayInx = percent * parts / 100 + 1;
    CurrentObject()->SetItemsEaten(GameData::Instance().curDecayInx);
    Step();
  }

  /// The rows from the top, by their numbers, with a P for the player's.
  static std::string Order() {
    // Sorted by falling height, so the top row comes first. Two rows at the same height would
    // share one entry and make the string shorter.
    std::map<float, char, std::greater<>> rows{{Board().playerRow.real->LocalPosition().y, 'P'}};
    char number = '1';
    for (const auto& row : Board().rivalRows) rows[row.real->LocalPosition().y] = number++;
    std::string order;
    for (const auto& [height, row] : rows) order += row;
    return order;
  }

  // Drops the number sign, and stoi stops at the blank: "#8000 -" gives 8000.
  static int PlayerRank() { return std::stoi(Board().playerRow.rank->text.substr(1)); }
};

TEST(Leaderboard, ThePlayerClimbsAsTheFoodIsEaten) {
  const struct {
    int percent;
    const char* order;
    // The start of the thousand that the rank must lie in; a rank of 8312 would count as 8000.
    int bestRank;
  } stages[] = {{10, "123456789P", 9000},
                {11, "12345678P9", 8000},
                {35, "123456P789", 6000},
                {90, "1P23456789", 1000},
                {91, "P123456789", 0}};
  FoodRace race;
  EXPECT_EQ(TextOf("playerTxt"), "You");
  EXPECT_EQ(TextOf("p1Rank"), "#1 -");
  EXPECT_EQ(TextOf("p8Rank"), "#8000 -");
  EXPECT_EQ(race.Board().p10Img->picture, race.Board().playerCountryImgSprites[9]);
  for (const auto& stage : stages) {
    race.EatTo(stage.percent);
    EXPECT_EQ(race.PlayerRank() / 1000 * 1000, stage.bestRank);
    race.Wait(0.6s);
    EXPECT_EQ(race.Order(), stage.order);
    EXPECT_EQ(race.Board().playerRow.real->LocalScale(), Vec3(1));
  }
  EXPECT_EQ(race.Board().lastRank, 0);

  // The player already leads after 91 percent, so further eating changes the rank but must not
  // start another climb, which would show in the scale right after the step.
  race.EatTo(98);
  EXPECT_EQ(race.Board().lastRank, race.PlayerRank());
  EXPECT_EQ(race.Board().playerRow.real->LocalScale(), Vec3(1)) << "a climb plays once";
}

TEST(Leaderboard, ShowsEveryRankAndEveryNameOfThePoolWholeAndAsLargeAsTheHudsSmallestText) {
  // The captions of the offers.
  constexpr float kSmallestHudText = 32;
  constexpr int kLettersCut = 5;
  FoodRace race;
  const std::string pool = ReadAsset(kNamePoolAsset);
  std::vector<std::string> names{"You"};
  for (const std::string_view line : Split(pool, '\n')) {
    if (!line.empty()) names.emplace_back(Split(line, ',').at(1));
  }
  // One rank for each digit, four times over, so the widest digit is among them whatever the font.
  std::vector<std::string> ranks;
  for (const char digit : std::string_view("0123456789")) {
    ranks.push_back(fmt::format("#{0}{0}{0}{0} -", digit));
  }

  Font& font = World::Current().Service<Font>();
  const auto expectWhole = [&](const Text& text, const std::vector<std::string>& lines) {
    EXPECT_GE(text.style.size, kSmallestHudText) << text.GetNode().name;
    const Vec2 box = text.GetNode().Get<RectTransform>()->Size();
    for (const std::string& words : lines) {
      // The layout reports the size it settled on. A smaller one than the style asks for means the
      // words did not fit the box.
      EXPECT_EQ(LayOutText(font, words, text.style, box).size, text.style.size)
          << words << " is set smaller in " << text.GetNode().name;
    }
  };
  std::vector<FruitRankingHandler::Row> rows(race.Board().rivalRows.begin(),
                                             race.Board().rivalRows.end());
  rows.push_back(race.Board().playerRow);
  for (const FruitRankingHandler::Row& row : rows) {
    expectWhole(*row.name, names);
    expectWhole(*row.rank, ranks);
  }
  for (const std::string& name : names) {
    // Bytes of the form 10xxxxxx continue a UTF-8 letter and are skipped, so Zoë counts as 3. The
    // limit is strict because a name of five letters already gets the dots.
    EXPECT_LT(std::ranges::count_if(name, [](char byte) { return (byte & 0xc0) != 0x80; }),
              kLettersCut)
        << name << " is cut short";
  }
}

TEST(Leaderboard, StartsOverOnAnotherFoodEvenInMidClimb) {
  FoodRace race;
  race.EatTo(55);
  // The climb is still running here, since the other tests give it 0.6 seconds. It must not move
  // the rows of the next food.
  race.Wait(0.2s);
  VariableManager::Instance().CurFruitsPlayed = 1;
  Game().gameNewLogicController->LoadFruitGame();
  race.Wait(1s);
  EXPECT_EQ(race.Order(), "123456789P");

  race.EatTo(55);
  race.Wait(0.6s);
  EXPECT_EQ(race.Order(), "1234P56789");
}

TEST(FoodCompletion, RanksThePlayerSecondAndEitherCollectPaysOnceAndCloses) {
  const struct {
    const char *button, *amount;
    Screen next;
  } collects[] = {{"flcClaimBtn", "fruitRewardText", Screen::FoodMap},
                  {"CloseFruitLcReward", "fruitExtraText", Screen::Animal}};
  for (const auto& collect : collects) {
    SCOPED_TRACE(collect.button);
    FoodRace race;
    race.EatTo(99);
    race.Until(collect.button, 200s);
    race.Wait(0.5s);

    const UIData& ui = Ui();
    const auto height = [](const Ref<Text>& text) { return text->GetNode().Position().y; };
    EXPECT_GT(height(ui.playerDummyNames[0]), height(ui.playerNames[3]));
    EXPECT_GT(height(ui.playerNames[3]), height(ui.playerDummyNames[1]));
    EXPECT_EQ(std::stoi(ui.playerRanks[3]->text), std::stoi(ui.playerDummyRanks[0]->text) + 1);

    auto& balance = VariableManager::Instance().PlayerCurrency;
    // Starting from zero makes the balance equal to the payment, so its short form can be compared
    // with the promised text.
    balance = 0;
    const std::string promised = TextOf(collect.amount);
    race.Tap(collect.button);
    // Both buttons are tried again, so neither a second tap nor the other button may add to the
    // balance.
    for (const auto& again : collects) race.TryTap(again.button);
    EXPECT_EQ(balance.Get().ToShortString(), promised);
    race.Wait(4s);
    EXPECT_FALSE(ui.newFruitLc->IsActive());
    EXPECT_EQ(CurrentScreen(), collect.next);
    EXPECT_EQ(race.Order(), "123456789P");
  }
}

}  // namespace
}  // namespace wrigglet
