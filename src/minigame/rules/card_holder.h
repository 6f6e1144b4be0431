// The row of seven slots where picked cards wait for their triple.
#pragma once

#include <optional>
#include <vector>

#include "minigame/rules/card_base.h"

namespace wrigglet {

inline constexpr int MAX_HOLDER = 7;

class CardHolder {
 public:
  /// The held cards of one face, in the order they were picked.
  using Group = std::vector<CardNo>;

  /// Slots the card in behind the first-picked card of its face, or at the end.
  void Add(CardNo card, int cardID);
  /// Takes back the card picked last. The holder must not be empty.
  CardNo TakeLast();
  /// Takes every card of one face; none if the face is not held.
  Group TakeFace(int cardID);

  /// The cards in the order they were picked.
  const std::vector<CardNo>& HolderCard() const { return picked_; }
  /// The cards as they stand in the slots, from the left.
  const std::vector<CardNo>& Row() const { return row_; }
  bool Empty() const { return picked_.empty(); }
  bool Full() const { return picked_.size() >= MAX_HOLDER; }

  int Count(int cardID) const;
  /// The face held most often; of equals, the one that comes first among the groups.
  std::optional<int> CommonestFace() const;
  /// Three cards of one face are held.
  bool CheckHolderResult() const;
  /// Every slot is taken and nothing clears.
  bool CheckGameOver() const { return Full() && !CheckHolderResult(); }

 private:
  struct FaceGroup {
    /// Empty while the place is vacant.
    std::optional<int> cardID;
    Group cards;
  };

  Group& GroupFor(int cardID);
  void Release(CardNo card);

  std::vector<CardNo> picked_;
  std::vector<CardNo> row_;
  /// A new face takes the place that was vacated last, which decides a hint's ties.
  std::vector<FaceGroup> CardInHolder;
  std::vector<std::size_t> vacated_;
};

}  // namespace wrigglet
