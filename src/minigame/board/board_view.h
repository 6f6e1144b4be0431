// The cards on the screen. It makes one for each card of a deal and moves them about as it is
// told; it decides nothing.
#pragma once

#include <vector>

#include "engine/world/event.h"
#include "engine/world/templates.h"
#include "minigame/board/card_template_controller.h"
#include "minigame/rules/card_table.h"
#include "minigame/rules/dealing.h"

namespace wrigglet {

inline constexpr float CARD_SCALE_ON_HOLDER = 1.9F;
/// How long a card takes over any move.
inline constexpr Seconds m_flySpeed = 0.15s;

class BoardView : public Component {
 public:
  Event<CardNo> onCardTapped;
  Event<> onBlockedCardTapped;

  std::vector<CardSprite> normalCardsSprite;
  std::vector<CardSprite> specialCardsSprite;
  Template<CardTemplateController> TemplateCard;

  Ref<Node> TableCard;
  /// One container for each layer, under `TableCard`.
  std::vector<Ref<Node>> TemplateGroup;
  /// Where cell (1, 1) lies in a container, and the size of a cell.
  Vec2 FirstIndex{0};
  float WidthPerCard = 0;
  float HeightPerCard = 0;
  /// Marks the middle of the return row.
  Ref<Node> specialReturnParent;
  /// Its children are the holder's slots.
  Ref<Node> HolderAnimPos;
  /// Where hinted cards meet.
  std::vector<Ref<Node>> HintAnimBox;
  /// Where cleared cards are parked, out of sight.
  Ref<Node> AnimHolder;

  FaceStock Stock() const;
  float BoardScale() const { return boardScale; }
  CardTemplateController& Card(CardNo card) const { return *AllCard.at(card); }
  CardFace FaceOf(const CardBase& card) const { return ChooseTileType.at(card.cardID); }
  const CardSprite& SpriteOf(const CardBase& card) const;

  /// Replaces the cards on the screen with those of a new deal.
  void Build(const LevelData& level, std::vector<CardFace> faces, const CardTable& table);
  /// Brings every card's face, name, shade and taps up to date with the rules.
  void Refresh(const CardTable& table) const;
  void ScaleLayers(float scale) const;

  /// Puts a card on its cell at once.
  void Place(CardNo card) const;
  void FlyToCell(CardNo card) const;
  /// Within a layer, lower rows are drawn over higher ones.
  void SortCards(const CardTable& table) const;
  /// Flies each held card that is not in its slot there.
  void ArrangeHolder(const CardHolder& holder) const;
  void FlyToHintPoint(CardNo card, std::size_t point) const;
  /// Shrinks a card away and parks it.
  void Vanish(CardNo card);

 private:
  void ClearCache();
  void AddCard();
  Vec3 CellPosition(const CardBase& card) const;

  std::vector<Ref<CardTemplateController>> AllCard;
  std::vector<CardFace> ChooseTileType;
  float boardScale = 1;
};

}  // namespace wrigglet
