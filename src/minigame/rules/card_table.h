// The rules of one dealt level of the card game: which cards are covered, what a pick does, and
// the three powers. Every move takes effect at once; `PlayGameController` animates it.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/random.h"
#include "minigame/rules/card_base.h"
#include "minigame/rules/card_holder.h"

namespace wrigglet {

class CardTable {
 public:
  CardTable() = default;
  explicit CardTable(std::vector<CardBase> cards);

  const std::vector<CardBase>& Cards() const { return cards_; }
  const CardBase& Card(CardNo card) const { return cards_.at(card); }
  const CardHolder& Holder() const { return holder_; }
  /// The cards still on the board, bottom layer first.
  const std::vector<std::vector<CardNo>>& CardPerLayer() const { return layers_; }
  std::vector<CardNo> CardsOnBoard() const;
  /// The cards that nothing covers, bottom layer first.
  const std::vector<CardNo>& ListCardCanClick() const { return clickable_; }
  bool BoardIsEmpty() const { return clickable_.empty(); }
  /// A card of `layer` overlaps this one.
  bool CheckCardInTopLayer(CardNo card, int layer) const;

  /// Moves a card to the holder. False, and nothing changes, if it is covered or there is no room.
  bool Pick(CardNo card);
  /// Clears the triple in the holder and returns it; nothing if there is none.
  std::vector<CardNo> CheckHolder();

  /// Takes a whole triple out of play, of the face that the holder has most of, and returns it.
  /// Covered cards are taken if need be. Nothing if no card is left.
  std::vector<CardNo> Hint();
  /// Puts the card picked last back on its cell.
  std::optional<CardNo> Undo();
  /// Deals the faces on the board anew; every card keeps its cell.
  void Shuffle(Random& random);
  /// Lays the board's cards out on the bottom layer so that none touches another. Any for which
  /// there is no room keep their cells, on top of the rest.
  void RandomRemainCard(Random& random);
  /// No two uncovered cards share a face.
  bool OnCheckLose() const;

  /// A cell of the return row is free.
  bool CanReturnCards() const { return FreeReturnCell().has_value(); }
  /// Moves up to three of the latest picks to the return row and returns them.
  std::vector<CardNo> ReturnCardToButtomRaw();

 private:
  void PutOnBoard(CardNo card);
  void DisappearCard(CardNo card, CardStatus status);
  void CheckBlockPerCard();
  bool IsBlocked(CardNo card) const;
  std::optional<int> FreeReturnCell() const;

  std::vector<CardBase> cards_;
  std::vector<std::vector<CardNo>> layers_;
  std::vector<CardNo> clickable_;
  CardHolder holder_;
  /// Above all the level's own layers, so that nothing covers a returned card.
  int returnLayer_ = 0;
};

}  // namespace wrigglet
