#include "scenes/hud/leaderboard.h"

#include <algorithm>

#include "engine/base/assets.h"
#include "food/fruit_ranking_handler.h"
#include "food/rivals.h"
#include "scenes/kit/kit.h"
#include "scenes/scene_context.h"

namespace wrigglet {
namespace {

constexpr int kRivalRows = FruitRankingHandler::kRivalRows;
// Only the rows around the player's are in view, so that large letters stay clear of the food.
constexpr float kRowsInView = 4;
constexpr float kRowsAbovePlayer = 2;
constexpr float kWidth = 340;
constexpr float kRowHeight = 42;
constexpr float kMargin = 8;
constexpr float kLetterSize = 33;
constexpr Place kFlag{{0, 0}, {42, 28}};

/// In a list whose origin is the middle of its first row.
constexpr Place RowPlace(int place) {
  return {{0, -kRowHeight * static_cast<float>(place)}, {kWidth - 2 * kMargin, kRowHeight}};
}

/// Scrolls its row along with the player's climb, and fades it out at the board's edges.
class NearPlayer : public Widget {
 public:
  explicit NearPlayer(Node& playerRow) : playerRow_(playerRow) {}

  void Affect(Appearance& appearance) const override {
    const float first = std::max(PlaceOf(*playerRow_) - kRowsAbovePlayer, 0.F);
    const float inView = PlaceOf(GetNode()) - first;
    const float outside = std::max({-inView, inView - (kRowsInView - 1), 0.F});
    appearance.drawn.position.y += first * kRowHeight;
    appearance.tint.a *= std::max(1 - 2 * outside, 0.F);
  }

 private:
  static float PlaceOf(const Node& row) { return -row.LocalPosition().y / kRowHeight; }

  Ref<Node> playerRow_;
};

Text& AddWords(Node& row, std::string name, const Place& place, Align align, Color color) {
  auto& words = AddRect(row, std::move(name), place).Add<Text>();
  words.color = color;
  words.style = {.size = kLetterSize, .align = align};
  return words;
}

FruitRankingHandler::Row AddRow(Node& board, int place, const std::string& name, Color rankColor,
                                Color nameColor) {
  Node& row = AddRect(board, name + "RealObj", RowPlace(place));
  return {
      .dummy = AddRect(board, "", RowPlace(place)),
      .real = row,
      .name = AddWords(row, name + "Txt", {{94, 0}, {130, kRowHeight}}, Align::Left, nameColor),
      .rank = AddWords(row, name + "Rank", {{-92, 0}, {128, kRowHeight}}, Align::Right, rankColor),
      .flag = AddPicture(row, "", kFlag, {})};
}

FruitRankingHandler::Row AddPlayerRow(Node& board) {
  FruitRankingHandler::Row row = AddRow(board, kRivalRows, "player", Palette::kInk, Palette::kInk);
  auto& highlight = row.real->Add<Image>();
  highlight.color = Palette::kGold;
  highlight.shape = {.radius = 14, .shade = {1, 0.9F, 0.7F, 1}};
  return row;
}

/// The rest of the field, fading out at the bottom.
Image& AddStragglers(Node& board) {
  constexpr Color kFaint = Faded(kWhite, 0.45F);
  Node& row = AddRect(board, "", RowPlace(kRivalRows + 1));
  for (const float x : {-80.F, -62.F, -44.F, 44.F, 62.F, 80.F}) {
    AddBox(row, "", {{x, 0}, {9, 9}}, kFaint, {.radius = BoxShape::kRound});
  }
  Image& flag = AddPicture(row, "", kFlag, {});
  flag.color = kFaint;
  return flag;
}

std::vector<Picture> LoadFlags() {
  std::vector<Picture> flags;
  for (const std::string& file : ListAssets(kFlagPoolAsset)) {
    const std::size_t nameStart = file.find('/') + 1;
    if (file.ends_with(".svg"))
      flags.push_back(Icon(file.substr(nameStart, file.rfind('.') - nameStart)));
  }
  return flags;
}

}  // namespace

void BuildLeaderboard(const SceneContext& scene) {
  constexpr Vec2 kSize{kWidth, kRowsInView * kRowHeight + 2 * kMargin};
  Node& board = AddBox(*scene.slots.leaderboardCorner, "", {{0, -kSize.y / 2}, kSize, Anchor::kTop},
                       Faded(Palette::kInk, 0.88F), {.radius = 24})
                    .GetNode();
  Node& list = AddRect(board, "", {.at{0, -kMargin - kRowHeight / 2}, .anchor = Anchor::kTop});

  // Not on the board, which is hidden most of the time.
  auto& ranking = scene.root.AddChild("Leaderboard").Add<FruitRankingHandler>();
  for (int place = 0; place < kRivalRows; ++place) {
    ranking.rivalRows[place] =
        AddRow(list, place, "p" + std::to_string(place + 1), Palette::kGold, kWhite);
  }
  ranking.p10Img = AddStragglers(list);
  ranking.playerRow = AddPlayerRow(list);
  for (const auto& row : list.Children()) row->Add<NearPlayer>(*ranking.playerRow.real);
  ranking.playerDetails = ReadAsset(kNamePoolAsset);
  ranking.countrySprites = LoadFlags();
  scene.game.leaderboard = ranking;
}

}  // namespace wrigglet
