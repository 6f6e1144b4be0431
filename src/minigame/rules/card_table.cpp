/*
 * Holds every card by number in `cards_`, with two indexes over it: `layers_` for what is on the
 * board and `clickable_` for what is uncovered. `PutOnBoard` and `DisappearCard` change the layers
 * and the status but leave `clickable_` stale, so a move that uses them must end with
 * `CheckBlockPerCard`. A card keeps its layer and cell while it is held, which is how `Undo` can
 * put it back.
 */
#include "minigame/rules/card_table.h"

#include <algorithm>
#include <set>
#include <utility>

#include "minigame/rules/card_grid.h"
#include "minigame/rules/free_cells.h"
#include "minigame/rules/take_random.h"

namespace wrigglet {
namespace {

constexpr std::size_t kCardsPerReturn = 3;

}  // namespace

CardTable::CardTable(std::vector<CardBase> cards) : cards_(std::move(cards)) {
  for (CardNo card = 0; card < cards_.size(); ++card) PutOnBoard(card);
  // One past the highest layer dealt: a level that uses layers 0 to 2 returns cards to layer 3.
  returnLayer_ = static_cast<int>(layers_.size());
  CheckBlockPerCard();
}

std::vector<CardNo> CardTable::CardsOnBoard() const {
  std::vector<CardNo> all;
  for (const auto& layer : layers_) all.insert(all.end(), layer.begin(), layer.end());
  return all;
}

bool CardTable::CheckCardInTopLayer(CardNo card, int layer) const {
  if (layer < 0 || layer >= std::ssize(layers_)) return false;
  const auto around = Neighbourhood(Card(card).Position);
  return std::ranges::any_of(layers_[layer], [&](CardNo other) {
    return std::ranges::find(around, cards_[other].Position) != around.end();
  });
}

bool CardTable::Pick(CardNo card) {
  const CardBase& picked = Card(card);
  if (picked.Status != CardStatus::Normal || !picked.CanClick || holder_.Full()) return false;
  holder_.Add(card, picked.cardID);
  DisappearCard(card, CardStatus::IsInHolder);
  CheckBlockPerCard();
  return true;
}

std::vector<CardNo> CardTable::CheckHolder() {
  const std::optional<int> face = holder_.CommonestFace();
  if (!face || holder_.Count(*face) != kTriple) return {};
  std::vector<CardNo> triple = holder_.TakeFace(*face);
  for (const CardNo card : triple) cards_[card].Status = CardStatus::Disappear;
  return triple;
}

std::vector<CardNo> CardTable::Hint() {
  if (holder_.Empty() && BoardIsEmpty()) return {};
  // `clickable_` cannot be empty here: with nothing held, the check above has already returned on
  // an empty board.
  const int face = holder_.Empty() ? Card(clickable_.front()).cardID : *holder_.CommonestFace();

  std::vector<CardNo> taken = holder_.TakeFace(face);
  for (const CardNo card : taken) cards_[card].Status = CardStatus::Disappear;
  const auto takeIfNeeded = [&](CardNo card) {
    if (taken.size() == kTriple) return;
    if (cards_[card].cardID != face || cards_[card].Status != CardStatus::Normal) return;
    DisappearCard(card, CardStatus::Disappear);
    taken.push_back(card);
  };
  // Uncovered cards go first, and the second pass takes covered ones if the triple is still short.
  // With two cards held, just one leaves the board. `DisappearCard` does not touch `clickable_`,
  // so the loop may take cards while it walks the list.
  for (const CardNo card : clickable_) takeIfNeeded(card);
  for (CardNo card = 0; card < cards_.size(); ++card) takeIfNeeded(card);
  CheckBlockPerCard();
  return taken;
}

std::optional<CardNo> CardTable::Undo() {
  if (holder_.Empty()) return std::nullopt;
  const CardNo card = holder_.TakeLast();
  PutOnBoard(card);
  CheckBlockPerCard();
  return card;
}

void CardTable::Shuffle(Random& random) {
  const std::vector<CardNo> onBoard = CardsOnBoard();
  std::vector<CardBase> faces;
  faces.reserve(onBoard.size());
  // Copies, because the loop below overwrites `cards_` while it draws. Held cards are not among
  // them and keep their faces.
  for (const CardNo card : onBoard) faces.push_back(cards_[card]);
  for (const CardNo card : onBoard) {
    const CardBase drawn = TakeRandom(faces, random);
    cards_[card].cardID = drawn.cardID;
    cards_[card].isSpecialCard = drawn.isSpecialCard;
  }
}

void CardTable::RandomRemainCard(Random& random) {
  const std::vector<CardNo> onBoard = CardsOnBoard();
  layers_.clear();
  FreeCells freeCells;
  for (const CardNo card : onBoard) {
    CardBase& moved = cards_[card];
    const std::optional<int> cell = freeCells.Draw(random);
    // Without a free cell the card stays where it is but rises to layer 1 at least, above the
    // spread cards: layer 0 becomes 1, and 3 stays 3.
    moved.CardLayer = cell ? 0 : std::max(moved.CardLayer, 1);
    moved.Position = cell.value_or(moved.Position);
    PutOnBoard(card);
  }
  CheckBlockPerCard();
}

bool CardTable::OnCheckLose() const {
  std::set<int> faces;
  for (const CardNo card : clickable_) faces.insert(cards_[card].cardID);
  // Uncovered faces 2, 5 and 2 make a set of two against three cards, so the result is false. With
  // nothing uncovered both sizes are 0 and it is true.
  return faces.size() == clickable_.size();
}

std::vector<CardNo> CardTable::ReturnCardToButtomRaw() {
  std::vector<CardNo> returned;
  while (returned.size() < kCardsPerReturn && !holder_.Empty()) {
    // The cell is found before a card is taken, so a full return row leaves the holder as it is.
    const std::optional<int> cell = FreeReturnCell();
    if (!cell) break;
    const CardNo card = returned.emplace_back(holder_.TakeLast());
    cards_[card].CardLayer = returnLayer_;
    cards_[card].Position = *cell;
    PutOnBoard(card);
  }
  CheckBlockPerCard();
  return returned;
}

void CardTable::PutOnBoard(CardNo card) {
  const auto layer = static_cast<std::size_t>(cards_[card].CardLayer);
  // `RandomRemainCard` clears the layers, so a held card from layer 4 may come back to a board
  // that no longer reaches that high.
  if (layer >= layers_.size()) layers_.resize(layer + 1);
  layers_[layer].push_back(card);
  cards_[card].Status = CardStatus::Normal;
}

void CardTable::DisappearCard(CardNo card, CardStatus status) {
  std::erase(layers_[cards_[card].CardLayer], card);
  cards_[card].Status = status;
  cards_[card].CanClick = true;
}

void CardTable::CheckBlockPerCard() {
  // Nothing can cover a card of the topmost occupied layer, so this list ends up empty only when
  // the board is.
  clickable_.clear();
  for (const auto& layer : layers_) {
    for (const CardNo card : layer) {
      cards_[card].CanClick = !IsBlocked(card);
      if (cards_[card].CanClick) clickable_.push_back(card);
    }
  }
}

bool CardTable::IsBlocked(CardNo card) const {
  for (int layer = cards_[card].CardLayer + 1; layer < std::ssize(layers_); ++layer) {
    if (CheckCardInTopLayer(card, layer)) return true;
  }
  return false;
}

std::optional<int> CardTable::FreeReturnCell() const {
  for (int entry = 0; entry < kReturnCells; ++entry) {
    const int cell = ReturnCell(entry);
    const bool taken = std::ranges::any_of(cards_, [cell](const CardBase& card) {
      return card.Status == CardStatus::Normal && card.Position == cell;
    });
    if (!taken) return cell;
  }
  return std::nullopt;
}

}  // namespace wrigglet
