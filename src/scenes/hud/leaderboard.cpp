/*
 * Builds the board and hands its parts to a FruitRankingHandler, which is stored in the game
 * controller. The columns and rows are worked out from a few constants, so that the board fits the
 * corner the HUD leaves for it. From top to bottom it holds the rivals, the player's row and a
 * faint row for the rest of the field.
 */
#include "scenes/hud/leaderboard.h"

#include "engine/base/assets.h"
#include "food/fruit_ranking_handler.h"
#include "food/rivals.h"
#include "scenes/kit/kit.h"
#include "scenes/scene_context.h"

namespace wrigglet {
namespace {

constexpr int kRivalRows = FruitRankingHandler::kRivalRows;
// Its letters are as large as the HUD's smallest, and the board is as narrow as a rank of four
// digits and a name of four letters allow, so that it hides little of the food.
constexpr float kLetterSize = 32;
constexpr float kRowHeight = 33;
constexpr float kMargin = 6;
constexpr float kRankWidth = 140;
constexpr float kFlagWidth = 36;
constexpr float kNameWidth = 93;
constexpr float kGap = 5;
// 140 + 36 + 93 + 2 * 5 + 2 * 6 = 291, the width of the HUD's leaderboardCorner. Change one of
// them and the other must follow.
constexpr float kWidth = kRankWidth + kFlagWidth + kNameWidth + 2 * kGap + 2 * kMargin;
// Flags are 3:2.
constexpr Place kFlag{{kRankWidth + kGap + kFlagWidth / 2 - (kWidth / 2 - kMargin), 0},
                      {kFlagWidth, kFlagWidth * 2 / 3}};
// Column places count from the middle of a row, and a row is 279 units wide. The rank's centre is
// therefore 70 - 139.5 = -69.5; the flag's is 23.5 and the name's 93.
constexpr Place kRank{{kRankWidth / 2 - (kWidth / 2 - kMargin), 0}, {kRankWidth, kRowHeight}};
constexpr Place kName{{kWidth / 2 - kMargin - kNameWidth / 2, 0}, {kNameWidth, kRowHeight}};

constexpr Place RowPlace(int place) {
  return {{0, -kMargin - kRowHeight * (static_cast<float>(place) + 0.5F)},
          {kWidth - 2 * kMargin, kRowHeight},
          Anchor::kTop};
}

Text& AddWords(Node& row, std::string name, const Place& place, Align align, Color color) {
  auto& words = AddRect(row, std::move(name), place).Add<Text>();
  words.color = color;
  words.style = {.size = kLetterSize, .align = align};
  return words;
}

// Makes two nodes at the same place: `real`, which carries the name, rank and flag, and `dummy`,
// an empty rectangle that marks the spot. The flag starts without a picture.
FruitRankingHandler::Row AddRow(Node& board, int place, const std::string& name, Color rankColor,
                                Color nameColor) {
  Node& row = AddRect(board, name + "RealObj", RowPlace(place));
  return {.dummy = AddRect(board, "", RowPlace(place)),
          .real = row,
          .name = AddWords(row, name + "Txt", kName, Align::Left, nameColor),
          .rank = AddWords(row, name + "Rank", kRank, Align::Right, rankColor),
          .flag = AddPicture(row, "", kFlag, {})};
}

FruitRankingHandler::Row AddPlayerRow(Node& board) {
  // Rivals take rows 0 to kRivalRows - 1, so this index is the first one below them.
  FruitRankingHandler::Row row = AddRow(board, kRivalRows, "player", Palette::kInk, Palette::kInk);
  auto& highlight = row.real->Add<Image>();
  highlight.color = Palette::kGold;
  highlight.shape = {.radius = 12, .shade = {1, 0.9F, 0.7F, 1}};
  return row;
}

/// The rest of the field, fading out at the bottom.
Image& AddStragglers(Node& board) {
  constexpr Color kFaint = Faded(kWhite, 0.45F);
  Node& row = AddRect(board, "", RowPlace(kRivalRows + 1));
  constexpr float kDotGap = 16;
  // Three dots under the ranks and three under the names, around x = -34.5 and 69.75.
  for (const float column : {kRank.at.x + kRankWidth / 4, kName.at.x - kNameWidth / 4}) {
    for (const float x : {column - kDotGap, column, column + kDotGap}) {
      AddBox(row, "", {{x, 0}, {7, 7}}, kFaint, {.radius = BoxShape::kRound});
    }
  }
  Image& flag = AddPicture(row, "", kFlag, Icon("maggot"));  // Until it is given a flag.
  flag.color = kFaint;
  return flag;
}

std::vector<Picture> LoadFlags() {
  std::vector<Picture> flags;
  for (const std::string& file : ListAssets(kFlagPoolAsset)) {
    // Drops the folder: "flags/ab.svg" gives the icon name "ab". Without a slash, find returns
    // npos, and adding 1 wraps to 0, so the name starts at the beginning.
    const std::size_t nameStart = file.find('/') + 1;
    if (file.ends_with(".svg"))
      flags.push_back(Icon(file.substr(nameStart, file.rfind('.') - nameStart)));
  }
  return flags;
}

}  // namespace

void BuildLeaderboard(const SceneContext& scene) {
  // Two rows more than the rivals, for the player and the stragglers. With nine rivals this makes
  // 11 * 33 + 12 = 375, the height of the corner.
  constexpr Vec2 kSize{kWidth, (kRivalRows + 2) * kRowHeight + 2 * kMargin};
  Node& board = AddBox(*scene.slots.leaderboardCorner, "", {{0, -kSize.y / 2}, kSize, Anchor::kTop},
                       Faded(Palette::kInk, 0.85F), {.radius = 18})
                    .GetNode();

  // Not on the board, which is hidden most of the time.
  auto& ranking = scene.root.AddChild("Leaderboard").Add<FruitRankingHandler>();
  // `place` counts from 0 but the names from 1, so the first row's nodes are called p1RealObj,
  // p1Txt and p1Rank.
  for (int place = 0; place < kRivalRows; ++place) {
    ranking.rivalRows[place] =
        AddRow(board, place, "p" + std::to_string(place + 1), Palette::kGold, kWhite);
  }
  ranking.p10Img = AddStragglers(board);
  ranking.playerRow = AddPlayerRow(board);
  ranking.playerDetails = ReadAsset(kNamePoolAsset);
  ranking.countrySprites = LoadFlags();
  scene.game.leaderboard = ranking;
}

}  // namespace wrigglet
