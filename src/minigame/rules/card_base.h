// One card of the card game, as the rules see it.
#pragma once

#include <cmath>
#include <cstddef>

namespace wrigglet {

/// Cards of one face that clear together.
inline constexpr int kTriple = 3;

/// Which card of a deal is meant. A card keeps its number wherever it goes.
using CardNo = std::size_t;

enum class CardStatus {
  Normal,  ///< On the board.
  IsInHolder,
  Disappear,  ///< Cleared, or taken by a hint.
};

struct CardBase {
  bool isSpecialCard = false;
  /// The face, as an index into the deal's faces. A shuffle changes it.
  int cardID = 0;
  /// The face that the card was dealt with.
  int cardSpriteID = 0;
  /// Counts from 0; higher layers lie on top.
  int CardLayer = 0;
  /// No card covers this one.
  bool CanClick = false;
  /// The card's cell of the grid.
  int Position = 0;
  CardStatus Status = CardStatus::Normal;

  /// Within a layer, a card with a higher value is drawn over one with a lower.
  int PositionSortLayerValue() const {
    return static_cast<int>(std::pow(10, CardLayer)) + Position;
  }
};

}  // namespace wrigglet
