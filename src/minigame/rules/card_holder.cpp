/*
 * Keeps the held cards in three views that must agree: pick order in `picked_`, slots in `row_`,
 * and groups by face in `CardInHolder`. `Add` enters a card in all three. `TakeLast` and
 * `TakeFace` remove cards from all three, with `Release` seeing to the first two.
 */
#include "minigame/rules/card_holder.h"

#include <algorithm>
#include <utility>

namespace wrigglet {

void CardHolder::Add(CardNo card, int cardID) {
  Group& group = GroupFor(cardID);
  const auto slot = group.empty() ? std::ssize(picked_)
                                  : std::ranges::find(picked_, group.front()) - picked_.begin() + 1;
  row_.insert(row_.begin() + slot, card);
  picked_.push_back(card);
  group.push_back(card);
}

CardNo CardHolder::TakeLast() {
  const CardNo card = picked_.back();
  Release(card);
  // The group keeps its face even when this empties it, so the face's next card returns to the
  // same place.
  for (FaceGroup& group : CardInHolder) std::erase(group.cards, card);
  return card;
}

CardHolder::Group CardHolder::TakeFace(int cardID) {
  const auto group = std::ranges::find(CardInHolder, cardID, &FaceGroup::cardID);
  if (group == CardInHolder.end()) return {};
  vacated_.push_back(group - CardInHolder.begin());
  Group cards = std::exchange(*group, {}).cards;
  for (const CardNo card : cards) Release(card);
  return cards;
}

int CardHolder::Count(int cardID) const {
  const auto group = std::ranges::find(CardInHolder, cardID, &FaceGroup::cardID);
  return group == CardInHolder.end() ? 0 : static_cast<int>(group->cards.size());
}

std::optional<int> CardHolder::CommonestFace() const {
  if (Empty()) return std::nullopt;
  const auto size = [](const FaceGroup& group) { return group.cards.size(); };
  // The holder is not empty, so the largest group has a card and its `cardID` is set.
  return std::ranges::max_element(CardInHolder, {}, size)->cardID;
}

bool CardHolder::CheckHolderResult() const {
  return std::ranges::any_of(CardInHolder,
                             [](const FaceGroup& group) { return group.cards.size() == kTriple; });
}

CardHolder::Group& CardHolder::GroupFor(int cardID) {
  const auto known = std::ranges::find(CardInHolder, cardID, &FaceGroup::cardID);
  if (known != CardInHolder.end()) return known->cards;
  if (vacated_.empty()) return CardInHolder.emplace_back(FaceGroup{.cardID = cardID}).cards;

  // With faces 4 and 7 in places 0 and 1, clearing 4 lets a new face 9 into place 0, ahead of 7 in
  // a tie.
  FaceGroup& reused = CardInHolder[vacated_.back()];
  vacated_.pop_back();
  reused.cardID = cardID;
  return reused.cards;
}

void CardHolder::Release(CardNo card) {
  std::erase(picked_, card);
  std::erase(row_, card);
}

}  // namespace wrigglet
