/*
 * Dresses a single card from its `CurrentCard` and switches its two buttons. `LockClick` stores
 * the lock that `HightLight` reads afterwards, so a refresh calls them in that order.
 */
#include "minigame/board/card_template_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world/tween.h"
#include "minigame/board/board_view.h"

namespace wrigglet {
namespace {

constexpr float kShadeOpacity = 0.35555556F;
constexpr Seconds kShadeFade = 0.3s;
constexpr Color kEdgeShade{0.76F, 0.68F, 0.7F, 1};

}  // namespace

void CardTemplateController::ShowFace(const CardSprite& sprite) const {
  CardIndex->picture = sprite.picture;
  tile->color = sprite.tint;
  edge->color = sprite.tint * kEdgeShade;
}

void CardTemplateController::ResetImageCardIndex() const {
  ShowFace(MainController->SpriteOf(CurrentCard));
}

void CardTemplateController::LockClick(bool lockClick) {
  CurrentCard.CanClick = !lockClick;
  blockButton->SetEnabled(lockClick);
  if (IsHightLight) DisplayAsUnBlockForAnimation(!lockClick);
}

void CardTemplateController::IgnoreClick(bool ignore) const { pickButton->SetEnabled(!ignore); }

void CardTemplateController::HightLight() {
  if (CurrentCard.CanClick) {
    // Unlocking clears the shade at once, while locking fades it in from its present opacity. A
    // shade already at full strength is left alone, so repeated refreshes do not restart the fade.
    DisplayAsUnBlockForAnimation(true);
  } else if (Block->color.a < kShadeOpacity) {
    CancelTweens(this);
    TweenValue(this, Block->color.a, kShadeOpacity, kShadeFade,
               [this](float opacity) { Block->color.a = opacity; });
  }
}

void CardTemplateController::DisplayAsUnBlockForAnimation(bool unblocked) {
  // A running fade would go on writing the opacity and undo the value set here.
  CancelTweens(this);
  Block->color.a = unblocked ? 0 : kShadeOpacity;
}

}  // namespace wrigglet
