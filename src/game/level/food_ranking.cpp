/*
 * Invents the ranking shown when a food is finished. ShowFoodRanking draws the player's rank and
 * percentage from bounds that depend on the foods finished so far, then places three rivals around
 * that rank with sums near the reward. Each rival row is written to two tables, one for the moving
 * rows and one for the resting rows that replace them, so both must hold the same values.
 */
#include "game/level/food_ranking.h"

#include <array>
#include <string>

#include <fmt/core.h>

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/roles/features.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

/// A rival's distance from the player.
struct Rival {
  // Negative for a rival ranked above the player, who then has more money; positive for one below,
  // who has less.
  int ranksBelow;
  int leastGap;
  int mostGap;
};

constexpr std::array<Rival, 3> kRivals{{{-1, 500, 999}, {1, 500, 999}, {2, 1000, 1999}}};

struct Row {
  std::string name;
  int rank;
  IdleCurrency money;
  Picture flag;
};

// Names the UI lists that make up one table; the same place in each list belongs to the same row.
struct Table {
  UIData::Texts UIData::*names, UIData::*ranks, UIData::*money;
  UIData::Images UIData::*flags;

  void Write(std::size_t place, const Row& row) const {
    const UIData& ui = Ui();
    (ui.*names).at(place)->SetText(row.name);
    (ui.*ranks).at(place)->SetText(std::to_string(row.rank));
    (ui.*money).at(place)->SetText("$" + row.money.ToShortString());
    (ui.*flags).at(place)->picture = row.flag;
  }
};

constexpr Table kMoving{&UIData::playerNames, &UIData::playerRanks, &UIData::playerEarnedMoney,
                        &UIData::playerCountries};
constexpr Table kResting{&UIData::playerDummyNames, &UIData::playerDummyRanks,
                         &UIData::playerDummyEarnedMoney, &UIData::playerDummyCountries};

/// The more foods are finished, the better the bounds. The upper one is left out.
int DrawBetween(const std::vector<int>& least, const std::vector<int>& limit) {
  // The draw takes in its upper end, hence the minus one: bounds of 10 and 20 give 10 to 19.
  const int finished = VariableManager::Instance().NoOfFruitsPlayed;
  return Rng().Int(NearestRow(least, finished), NearestRow(limit, finished) - 1);
}

}  // namespace

void ShowFoodRanking(Leaderboard& rivals, IdleCurrency reward) {
  const GameData& data = GameData::Instance();
  rivals.lastRank = DrawBetween(data.minFruitRanks, data.maxFruitRanks);
  Ui().rankPercentage->SetText(
      fmt::format("{}%", DrawBetween(data.minFruitPercentages, data.maxFruitPercentages)));

  for (std::size_t place = 0; place < kRivals.size(); ++place) {
    const Rival& rival = kRivals[place];
    const IdleCurrency gap = Rng().Int(rival.leastGap, rival.mostGap);
    // If the player's rank is 40, the rivals get 39, 41 and 42. With a reward of 5000 and a gap of
    // 700, the one above shows 5700 and the one just below 4300.
    const Row row{rivals.playerNames.at(place), rivals.lastRank + rival.ranksBelow,
                  rival.ranksBelow < 0 ? reward + gap : reward - gap,
                  rivals.playerCountryImgSprites.at(place)};
    kMoving.Write(place, row);
    kResting.Write(place, row);
  }
  // The player takes the place after the three rivals, index 3, and is written to the moving table
  // alone.
  kMoving.Write(kRivals.size(), {"You", rivals.lastRank, reward,
                                 rivals.playerCountryImgSprites.at(Leaderboard::kPlayerFlag)});
}

}  // namespace wrigglet
