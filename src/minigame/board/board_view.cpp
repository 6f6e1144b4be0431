/*
 * Keeps one card object for each card number and mirrors the rules' table on them. `Refresh`
 * copies the state of the table into the cards, and the placing and flying methods then read layer
 * and position from that copy, so a changed table must be refreshed before cards are moved to
 * their cells. Flights work by giving the card a new parent and tweening it to a point in that
 * parent's space.
 */
#include "minigame/board/board_view.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "engine/world/tween.h"
#include "minigame/rules/card_grid.h"

namespace wrigglet {
namespace {

constexpr float kScalePerSizeBoard = 1.2F;
/// The x of the first return cell, and the spacing of the rest.
constexpr float startingPos = -201.1765F;
constexpr float cardWidth = 69;

void Fly(Node& card, Node& parent, Vec3 localPosition, float scale) {
  // Drops a move still under way, so that two tweens do not pull the card to different places.
  CancelTweens(card);
  card.SetParent(parent);
  LocalMoveTo(card, localPosition, m_flySpeed);
  ScaleTo(card, scale, m_flySpeed);
}

}  // namespace

FaceStock BoardView::Stock() const {
  return {.normal = static_cast<int>(normalCardsSprite.size()),
          .special = static_cast<int>(specialCardsSprite.size())};
}

const CardSprite& BoardView::SpriteOf(const CardBase& card) const {
  const CardFace face = FaceOf(card);
  return (face.special ? specialCardsSprite : normalCardsSprite).at(face.index);
}

void BoardView::Build(const LevelData& level, std::vector<CardFace> faces, const CardTable& table) {
  ClearCache();
  ChooseTileType = std::move(faces);
  boardScale = level.SizeBoard * kScalePerSizeBoard;
  // Scales and the table's height are set before any card is placed, because `CellPosition` reads
  // global transforms for the return row.
  ScaleLayers(boardScale);
  specialReturnParent->SetLocalScale(boardScale);
  TableCard->SetLocalPosition({0, level.positionY, 0});

  while (AllCard.size() < table.Cards().size()) AddCard();
  Refresh(table);
  for (const CardNo card : table.CardsOnBoard()) Place(card);
  SortCards(table);
}

void BoardView::Refresh(const CardTable& table) const {
  for (CardNo number = 0; number < AllCard.size(); ++number) {
    const CardBase& state = table.Card(number);
    CardTemplateController& card = Card(number);
    card.CurrentCard = state;
    card.GetNode().name =
        fmt::format("card-{}-{}-{}", state.CardLayer, state.Position, state.cardID);
    // Looks the face up through `CurrentCard`, so the copy above has to come first.
    card.ResetImageCardIndex();
    card.IgnoreClick(state.Status != CardStatus::Normal);
    card.LockClick(!state.CanClick);
    card.HightLight();
  }
}

void BoardView::ScaleLayers(float scale) const {
  for (const Ref<Node>& layer : TemplateGroup) layer->SetLocalScale(scale);
}

void BoardView::Place(CardNo card) const {
  const CardBase& state = Card(card).CurrentCard;
  Node& node = Card(card).GetNode();
  CancelTweens(node);
  node.SetParent(*TemplateGroup.at(state.CardLayer));
  node.SetLocalPosition(CellPosition(state));
  node.SetLocalScale(1);
}

void BoardView::FlyToCell(CardNo card) const {
  const CardBase& state = Card(card).CurrentCard;
  Fly(Card(card).GetNode(), *TemplateGroup.at(state.CardLayer), CellPosition(state), 1);
}

void BoardView::SortCards(const CardTable& table) const {
  // Each layer is copied, so sorting leaves the table's own order alone. Cards with equal sort
  // values keep their order.
  for (std::vector<CardNo> layer : table.CardPerLayer()) {
    std::ranges::stable_sort(
        layer, {}, [&](CardNo card) { return table.Card(card).PositionSortLayerValue(); });
    for (int place = 0; place < std::ssize(layer); ++place) {
      Card(layer[place]).GetNode().SetSiblingIndex(place);
    }
  }
}

void BoardView::ArrangeHolder(const CardHolder& holder) const {
  for (int place = 0; place < std::ssize(holder.Row()); ++place) {
    Node& card = Card(holder.Row()[place]).GetNode();
    Node& slot = HolderAnimPos->Child(place);
    // `Fly` changes the parent at once, so a card already on its way to this slot is not started
    // again. If the first three of four held cards clear, the fourth moves from slot 3 to slot 0.
    if (card.Parent() != &slot) Fly(card, slot, Vec3{0}, CARD_SCALE_ON_HOLDER);
  }
}

void BoardView::FlyToHintPoint(CardNo card, std::size_t point) const {
  Fly(Card(card).GetNode(), *HintAnimBox.at(point), Vec3{0}, 1);
}

void BoardView::Vanish(CardNo card) {
  Node& node = Card(card).GetNode();
  CancelTweens(node);
  // The card keeps its parent while it shrinks and is parked only when the tween completes.
  ScaleTo(node, 0, m_flySpeed).Eased(Ease::InBack).OnComplete(this, [this, &node] {
    node.SetParent(*AnimHolder, false);
  });
}

void BoardView::ClearCache() {
  for (const Ref<CardTemplateController>& card : AllCard) {
    Hide(card);
    card->GetNode().Destroy();
  }
  AllCard.clear();
  CancelTweens(TableCard);
  // A new deal can cut a shuffle short while the table is shrunk, so its full scale is restored
  // here.
  TableCard->SetLocalScale(1);
}

void BoardView::AddCard() {
  // The size before the card is added is its index in `AllCard`, and the number its taps report.
  const CardNo number = AllCard.size();
  const Ref<CardTemplateController> card =
      AllCard.emplace_back(Instantiate(TemplateCard, TableCard));
  card->MainController = this;
  card->pickButton->onClick.Subscribe(this, [this, number] { onCardTapped.Raise(number); });
  card->blockButton->onClick.Subscribe(this, [this] { onBlockedCardTapped.Raise(); });
}

Vec3 BoardView::CellPosition(const CardBase& card) const {
  const int column = ColumnOf(card.Position);
  const int row = RowOf(card.Position);
  if (row == kReturnRow) {
    // Return cells are spaced out in the marker's space, then converted into the layer's
    // container, which is the card's parent. The second one has x = -201.1765 + 69 = -132.1765
    // before conversion.
    const float x = startingPos + cardWidth * static_cast<float>(column - kFirstReturnColumn);
    const Vec3 onScreen = specialReturnParent->Global().Apply({x, 0, 0});
    return TemplateGroup.at(card.CardLayer)->Global().Unapply(onScreen);
  }
  // Columns count up along x and rows count down along y: column 3, row 2 is `FirstIndex` plus two
  // widths and minus one height.
  return {FirstIndex + Vec2(column - 1, 1 - row) * Vec2(WidthPerCard, HeightPerCard), 0};
}

}  // namespace wrigglet
