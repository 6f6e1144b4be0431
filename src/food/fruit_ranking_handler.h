// The leaderboard of a food level. The player's row overtakes an invented rival with every tenth of
// the food that is eaten; nothing is sent or received.
#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "game/roles/features.h"

namespace wrigglet {

class Image;
class Text;

class FruitRankingHandler : public GenericSingletonClass<FruitRankingHandler>, public Leaderboard {
 public:
  /// The rivals that can be overtaken.
  static constexpr int kRivalRows = 9;

  struct Row {
    Ref<Node> dummy;  ///< Marks its starting place.
    Ref<Node> real;   ///< A sibling of `dummy`; this is what moves.
    Ref<Text> name, rank;
    Ref<Image> flag;
  };

  // Set by the scene.
  std::array<Row, kRivalRows> rivalRows;  ///< From the top.
  Row playerRow;                          ///< Starts beneath them.
  /// The flag of a tenth rival, who stands for the rest of the field and never moves.
  Ref<Image> p10Img;
  std::string playerDetails;  ///< The pool of names.
  std::vector<Picture> countrySprites;

  /// Fills the rows for the share of the food that is eaten, with fresh rank numbers, and plays the
  /// climb that goes with it unless that has been played.
  void FoodEatingRank();
  void ResetSwaps() override { climbed_.reset(); }
  void ResetRows() override;

 private:
  void Awake() override;
  void Update() override;

  void StartRace();
  void Fill(const Row& row, const std::string& name, int flag, int rank) const;
  void ClimbTo(int place);

  /// By the place that the climb leads to, from 0 at the top.
  std::bitset<kRivalRows> climbed_;
  int shownPercent_ = 0;
};

}  // namespace wrigglet
