/*
 * Plays the opening of a level as one coroutine. It saves the cell of each card on the board,
 * lifts the card above the screen, and after two frames starts one delayed fall per card, layer by
 * layer. The shades stay clear during the fall and are set from the table's `CanClick` once the
 * cards have landed; the panels slide in last.
 */
#include "minigame/board/board_intro.h"

#include <map>

#include "engine/ui/rect_transform.h"
#include "engine/world/tween.h"
#include "minigame/board/board_view.h"

namespace wrigglet {
namespace {

constexpr float Y_VALUE_FOR_CARD_ANIMATION = 1500;
constexpr float kHolderHiddenY = -1438;
constexpr float kButtonsHiddenY = -382;

constexpr Seconds kLayerGap = 0.2s;
constexpr Seconds kCardGap = 0.02s;
constexpr Seconds kFall = 0.4s;
constexpr Seconds kSlide = 0.3s;
constexpr Seconds kSettle = 0.4s;

void SetHeight(RectTransform& panel, float y) {
  panel.SetAnchoredPosition({panel.AnchoredPosition().x, y});
}

void DropOutOfSight(RectTransform& panel, float y) {
  CancelTweens(panel);
  SetHeight(panel, y);
}

void SlideTo(RectTransform& panel, float y) {
  TweenValue(panel, panel.AnchoredPosition().y, y, kSlide,
             [&panel](float height) { SetHeight(panel, height); });
}

/// Returns where the card was.
Vec3 LiftAboveScreen(CardTemplateController& card) {
  const Vec3 cell = card.GetNode().LocalPosition();
  card.GetNode().SetLocalPosition({cell.x, Y_VALUE_FOR_CARD_ANIMATION, cell.z});
  card.DisplayAsUnBlockForAnimation(true);
  return cell;
}

}  // namespace

Routine BoardIntro::Play(CardTable table) const {
  DropOutOfSight(*cardHolderBg, kHolderHiddenY);
  DropOutOfSight(*buttomButtonPanel, kButtonsHiddenY);
  std::map<CardNo, Vec3> cells;
  for (const CardNo card : table.CardsOnBoard()) cells[card] = LiftAboveScreen(view->Card(card));
  co_await NextFrame();
  co_await NextFrame();

  // The delay runs on from layer to layer, on top of the gap awaited before each. With two layers
  // of three cards, the last card starts after 0.4 + 0.1 = 0.5 s and lands at 0.9 s; the wait
  // below ends at 0.94 s.
  Seconds delay = 0s;
  for (const std::vector<CardNo>& layer : table.CardPerLayer()) {
    co_await kLayerGap;
    for (const CardNo card : layer) {
      LocalMoveTo(view->Card(card), cells[card], kFall).Delayed(delay);
      delay += kCardGap;
    }
  }
  co_await (delay + kCardGap + kFall);

  for (const CardNo card : table.CardsOnBoard()) {
    view->Card(card).DisplayAsUnBlockForAnimation(table.Card(card).CanClick);
  }
  SlideTo(*cardHolderBg, kHolderY);
  SlideTo(*buttomButtonPanel, kButtonsY);
  co_await kSettle;
}

}  // namespace wrigglet
