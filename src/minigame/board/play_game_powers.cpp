// The hint, the undo and the shuffle.
#include "engine/ui/button.h"
#include "engine/world/tween.h"
#include "minigame/board/board_view.h"
#include "minigame/board/play_game_controller.h"
#include "minigame/board/power_bar.h"
#include "minigame/zud_game_controller.h"

namespace wrigglet {
namespace {

constexpr Seconds SHUFFLE_ANIMATION_IN_OUT_TIME = 0.3s;
constexpr Seconds kShufflePause = 0.2s;

}  // namespace

bool PlayGameController::PressPower() const {
  CardHub().SoundOn(SoundIngame::PlayGameBtn);
  return CurrentStatus == GameStatus::Normal;
}

void PlayGameController::OnHightLightClick() {
  if (!PressPower()) return;
  powerBar->ResetHintAnim();
  if (!powerBar->Spend(Power::Hint)) return CardHub().TriggerOnNoHintLeft();
  const std::vector<CardNo> hinted = table_.Hint();
  if (hinted.empty()) return;
  OnCheckBlockAllCard();
  StartRoutine(TakeHinted(hinted));
}

void PlayGameController::OffHint() const { powerBar->ResetHintAnim(); }

// Takes the cards by value, because the caller's list is gone by the time the routine resumes.
Routine PlayGameController::TakeHinted(std::vector<CardNo> cards) {
  SetInputActive(false);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    CardHub().SoundOn(SoundIngame::FlipCard);
    // Each card gets the meeting point with its own index, so `HintAnimBox` needs at least as many
    // points as there are hinted cards.
    view->FlyToHintPoint(cards[i], i);
  }
  co_await m_flySpeed;

  for (const CardNo card : cards) view->Vanish(card);
  view->ArrangeHolder(table_.Holder());
  SetInputActive(true);
}

void PlayGameController::OnUndoClick() {
  // The holder is checked before `Spend`, so pressing undo with nothing held costs nothing.
  if (!PressPower() || table_.Holder().Empty()) return;
  if (!powerBar->Spend(Power::Undo)) return CardHub().TriggerOnNoUndoLeft();
  StartRoutine(AppearCard(table_.Undo().value()));
}

Routine PlayGameController::AppearCard(CardNo card) {
  SetInputActive(false);
  // Brings `CurrentCard` up to date first, since `FlyToCell` takes the target cell from it.
  OnCheckBlockAllCard();
  view->FlyToCell(card);
  view->ArrangeHolder(table_.Holder());
  co_await m_flySpeed;

  // Returning to the layer's container changed the order of its children, so the drawing order is
  // set again after landing.
  view->SortCards(table_);
  SetInputActive(true);
}

void PlayGameController::OnShuffleClick() {
  if (!PressPower()) return;
  if (!powerBar->Spend(Power::Shuffle)) return CardHub().TriggerOnNoShuffleLeft();
  StartRoutine(Shuffle());
}

Routine PlayGameController::Shuffle() {
  Button& button = *powerBar->buttons[Power::Shuffle];
  button.interactable = false;
  SetInputActive(false);
  // The table shrinks to nothing before the cards change, so the new faces are not seen appearing.
  // The whole shuffle takes about 0.3 + 0.2 + 0.3 + 0.2 = 1 s, with the gate and the button off
  // throughout.
  co_await ScaleTo(view->TableCard, 0, SHUFFLE_ANIMATION_IN_OUT_TIME).Eased(Ease::InBack);
  co_await reShuffle();
  SetInputActive(true);
  button.interactable = true;
}

Routine PlayGameController::reShuffle() {
  powerBar->ResetHintAnim();
  table_.Shuffle(Rng());
  // Shows the shuffled state on the cards while the table is still at zero scale.
  OnCheckBlockAllCard();
  co_await NextFrame();
  co_await kShufflePause;
  co_await ScaleTo(view->TableCard, 1, SHUFFLE_ANIMATION_IN_OUT_TIME).Eased(Ease::OutBack);
  co_await kShufflePause;
}

void PlayGameController::RandomRemainCard() {
  table_.RandomRemainCard(Rng());
  OnCheckBlockAllCard();
  // The layers go to scale 1 instead of the level's board scale. This comes before placing,
  // because the position of a return cell depends on its container's scale.
  view->ScaleLayers(1);
  for (const CardNo card : table_.CardsOnBoard()) view->Place(card);
  view->SortCards(table_);
}

}  // namespace wrigglet
