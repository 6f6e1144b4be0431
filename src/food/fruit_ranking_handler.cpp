/*
 * Stages the race on a food level from random rank numbers and the per cent eaten. `Awake` draws
 * names and flags once; after that `LevelEntered` begins a race by sending the rows home. `Update`
 * then calls `FoodEatingRank` when the per cent changes, which picks a bracket, fills the rows and
 * may start a climb. `climbed_` remembers the climbs already played, so it has to be cleared
 * before a new race fills its rows.
 */
#include "food/fruit_ranking_handler.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/tween.h"
#include "food/rivals.h"
#include "game/game_controller.h"
#include "game/roles/decay_object.h"

namespace wrigglet {
namespace {

/// Rank numbers from `low` up to, but without, `limit`; just `low` if there is no limit.
struct Ranks {
  int low;
  int limit = 0;

  int Draw() const { return Rng().Int(low, limit - 1); }
};

/// How the race stands during one tenth of the food.
struct Bracket {
  std::array<int, 3> leaders;  ///< The rivals in the first three rows.
  // The ranges leave a gap for the player just above the row overtaken last. In the bracket at
  // index 3, rows 5 and 6 draw from 5000 to 5499 and from 7000 to 7999, and the player's 6000 to
  // 6999 falls between them.
  std::array<Ranks, FruitRankingHandler::kRivalRows> rivals;
  Ranks player;
};

// clang-format off
constexpr std::array<Bracket, 10> kBrackets{{
  {{0, 1, 2}, {{{1},          {2},          {3},          {4000, 5000}, {5000, 6000}, {6000, 7000}, {7000, 8000}, {8000},       {8000, 9000}}},  {9000, 10000}},
  {{1, 0, 2}, {{{1},          {2},          {3},          {4000, 4500}, {4500, 5000}, {5000, 5500}, {5500, 6000}, {6000, 7000}, {9000, 10000}}}, {8000, 9000}},
  {{0, 2, 1}, {{{1},          {2},          {3},          {4000, 4500}, {4500, 5000}, {5000, 5500}, {5500, 6000}, {8000, 9000}, {9000, 10000}}}, {7000, 8000}},
  {{2, 1, 0}, {{{1},          {2},          {3},          {4000, 4500}, {4500, 5000}, {5000, 5500}, {7000, 8000}, {8000, 9000}, {9000, 10000}}}, {6000, 7000}},
  {{0, 1, 2}, {{{1},          {2},          {3},          {4000, 4500}, {4500, 5000}, {6000, 6500}, {6500, 7000}, {7000, 8000}, {8000, 9000}}},  {5000, 6000}},
  {{1, 0, 2}, {{{1},          {2},          {3},          {5000, 5500}, {5500, 6000}, {6000, 6500}, {6500, 7000}, {7000, 8000}, {8000, 9000}}},  {4000, 5000}},
  {{2, 0, 1}, {{{1},          {2},          {3},          {4000, 5000}, {5000, 6000}, {6000, 6500}, {6500, 7000}, {7000, 8000}, {8000, 9000}}},  {3000, 4000}},
  {{2, 1, 0}, {{{1},          {2},          {3000, 4000}, {4000, 5000}, {5000, 6000}, {6000, 7000}, {7000, 8000}, {8000, 9000}, {9000, 10000}}}, {2000, 3000}},
  {{2, 1, 0}, {{{1},          {2000, 2500}, {2500, 3000}, {3000, 4000}, {4000, 5000}, {5000, 6000}, {6000, 7000}, {7000, 8000}, {8000, 9000}}},  {1000, 2000}},
  {{2, 1, 0}, {{{1000, 1500}, {1500, 2000}, {2000, 3000}, {3000, 4000}, {4000, 5000}, {5000, 6000}, {6000, 7000}, {7000, 8000}, {8000, 9000}}},  {600, 1000}},
}};
// clang-format on

/// The places in `kBrackets` at which the tenth rival gets its flag, which it then keeps.
constexpr std::array kBracketsWithTenthFlag{0, 1, 6, 9};

/// From this per cent on the player's rank is drawn from `kFinalRanks`, and kept.
constexpr int kFinalStretch = 98;
// Gives 100 to 999, below the 1000 at which the last bracket's rivals begin, so the player is
// ahead whatever is drawn.
constexpr Ranks kFinalRanks{100, 1000};

constexpr Seconds kClimbTime = 0.5s;
constexpr float kClimbingScale = 1.1F;

bool IsOnFood() { return CurrentObject() && CurrentObject()->IsFood(); }

// Aims at the `dummy` of `home`, as its `real` may itself be moving. An earlier slide is cancelled
// first, so two tweens never pull at one row.
Tween Slide(const FruitRankingHandler::Row& row, const FruitRankingHandler::Row& home) {
  CancelTweens(row.real);
  return LocalMoveTo(row.real, home.dummy->LocalPosition(), kClimbTime);
}

void SendHome(const FruitRankingHandler::Row& row) {
  CancelTweens(row.real);
  row.real->SetLocalPosition(row.dummy->LocalPosition());
  row.real->SetLocalScale(1);
}

}  // namespace

void FruitRankingHandler::Awake() {
  GenericSingletonClass::Awake();
  playerNames = DrawRivalNames(playerDetails);
  playerCountryImgSprites = DrawFlags(countrySprites);
  Game().LevelEntered.Subscribe(this, [this] { StartRace(); });
}

// Refilling on a change alone matters because each fill draws new ranks, which would otherwise
// flicker in every frame.
void FruitRankingHandler::Update() {
  if (IsOnFood() && EatenPercent() != shownPercent_) FoodEatingRank();
}

void FruitRankingHandler::StartRace() {
  if (!IsOnFood()) return;
  // The last food may have been left half eaten, with the rows as they stood then.
  ResetSwaps();
  ResetRows();
  // Comes after the reset, which would cancel a climb started here.
  FoodEatingRank();
}

void FruitRankingHandler::FoodEatingRank() {
  shownPercent_ = EatenPercent();
  // Taking off one lets a tenth end on its round number: 10 per cent gives 0, 11 gives 1 and 100
  // gives 9, the last bracket. Plain division would give 10 at 100 per cent, where `at` throws.
  const int overtaken = std::max(shownPercent_ - 1, 0) / 10;
  const Bracket& bracket = kBrackets.at(overtaken);

  for (int row = 0; row < kRivalRows; ++row) {
    // The leaders are rivals 0 to 2 in some order, so no rival appears in two rows.
    const int rival = row < std::ssize(bracket.leaders) ? bracket.leaders[row] : row;
    Fill(rivalRows[row], playerNames[rival], rival, bracket.rivals[row].Draw());
  }
  if (std::ranges::count(kBracketsWithTenthFlag, overtaken) > 0) {
    p10Img->picture = playerCountryImgSprites[kRivalRows];
  }

  const bool isFinal = shownPercent_ >= kFinalStretch;
  const int rank = (isFinal ? kFinalRanks : bracket.player).Draw();
  if (isFinal) lastRank = rank;
  Fill(playerRow, "You", kPlayerFlag, rank);

  // Counts places from the top: one rival overtaken leads to place 8, nine lead to place 0.
  if (overtaken > 0) ClimbTo(kRivalRows - overtaken);
  if (overtaken <= 1) LogInfo("+++++++++");
}

void FruitRankingHandler::Fill(const Row& row, const std::string& name, int flag, int rank) const {
  row.name->SetText(name);
  row.rank->SetText(fmt::format("#{} -", rank));
  row.flag->picture = playerCountryImgSprites[flag];
}

void FruitRankingHandler::ClimbTo(int place) {
  // A tenth spans several per cents, and each of them asks for the same climb again.
  if (climbed_[place]) return;
  climbed_[place] = true;
  playerRow.real->SetLocalScale(kClimbingScale);
  Slide(playerRow, rivalRows[place]).OnComplete(this, [this] { playerRow.real->SetLocalScale(1); });
  // Every rival from `place` down moves to the home one below its own, and the last takes the
  // player's. For place 7, row 7 goes to home 8 and row 8 to the player's. This holds even if a
  // place was skipped.
  for (int row = place; row < kRivalRows; ++row) {
    Slide(rivalRows[row], row + 1 < kRivalRows ? rivalRows[row + 1] : playerRow);
  }
}

void FruitRankingHandler::ResetRows() {
  std::ranges::for_each(rivalRows, SendHome);
  SendHome(playerRow);
}

}  // namespace wrigglet
