// Picking cards, clearing triples, winning and losing.
#include "engine/base/log.h"
#include "minigame/board/board_view.h"
#include "minigame/board/fx_manager.h"
#include "minigame/board/play_game_controller.h"
#include "minigame/zud_game_controller.h"

namespace wrigglet {
namespace {

constexpr Seconds DELAY_ONCARD_DISAPPEAR = 0.015s;
constexpr Seconds kBurstDelay = 0.01s;
constexpr Seconds kWinDelay = 1s;

}  // namespace

void PlayGameController::OnSelectCardClick(CardNo card) {
  // The table makes the move first and the view follows. A refused pick ends here, without a sound
  // or a flight.
  if (!table_.Pick(card)) return;
  CardHub().SoundOn(SoundIngame::FlipCard);
  OnCheckBlockAllCard();
  StartRoutine(FlyToHolder());
}

void PlayGameController::OnBlockClick() { CardHub().SoundOn(SoundIngame::NoMatch); }

Routine PlayGameController::FlyToHolder() {
  SetInputActive(false);
  view->ArrangeHolder(table_.Holder());
  // Waits for the flight to end before the holder is judged. A pick that clears a triple keeps the
  // gate shut for about 0.15 + 0.015 + 0.15 = 0.315 s.
  co_await m_flySpeed;
  co_await OnCardReachedToTargetPosition();
}

Routine PlayGameController::OnCardReachedToTargetPosition() {
  // A loss is checked before triples and returns without reopening the gate.
  if (table_.Holder().CheckGameOver()) {
    LoseGame();
    co_return;
  }
  if (table_.Holder().CheckHolderResult()) co_await CheckHolder();
  SetInputActive(true);
}

Routine PlayGameController::CheckHolder() {
  co_await Unscaled{DELAY_ONCARD_DISAPPEAR};
  const std::vector<CardNo> triple = table_.CheckHolder();
  if (triple.empty()) co_return;
  view->Refresh(table_);
  for (const CardNo card : triple) view->Vanish(card);
  ReportTriple(triple);
  // The remaining cards close up only after the triple has shrunk away.
  co_await m_flySpeed;
  view->ArrangeHolder(table_.Holder());
}

void PlayGameController::ReportTriple(const std::vector<CardNo>& triple) {
  ZudGameController& hub = CardHub();
  ZudGameController::Triple cards;
  std::vector<Vec3> positions;
  for (const CardNo card : triple) {
    cards.emplace_back(view->Card(card));
    // Positions are copied now, while the cards are still in the holder, because `Vanish` parks
    // them later and the burst starts after a delay.
    positions.push_back(view->Card(card).GetNode().Position());
  }

  const CardBase& first = table_.Card(triple.front());
  auto& collected = first.isSpecialCard ? gameCompleteData.specialCardsCollected
                                        : gameCompleteData.normalCardsCollected;
  // One entry is added for each triple, the face of its first card, so nine cleared cards leave
  // three entries.
  collected.push_back(view->FaceOf(first));
  hub.fxManager->PlayCardCollectSound();
  After(kBurstDelay,
        [fx = hub.fxManager, positions] { fx->DisplayCardCollectParticles(positions); });
  // A special triple raises both events, the special one first.
  if (first.isSpecialCard) hub.TriggerRewardSpecialCardMatched(cards);
  hub.Trigger3CardMatched(cards);
}

void PlayGameController::OnCheckBlockAllCard() {
  view->Refresh(table_);
  // The board alone decides this, not the holder. The one second leaves time for the last card to
  // fly and its triple to clear.
  if (table_.BoardIsEmpty()) After(kWinDelay, [this] { WinGame(); });
}

void PlayGameController::WinGame() {
  // Each check that finds the board empty plans a win of its own. The first to run sets the status
  // and cancels the rest, so the level counter rises once.
  if (CurrentStatus == GameStatus::Win) return;
  CurrentStatus = GameStatus::Win;
  CancelPending();

  ZudGameController& hub = CardHub();
  hub.SoundOn(SoundIngame::Win);
  // Only the stored progress moves on; `gameCompleteData` keeps the index of the level just won.
  hub.currentLevel() += 1;
  gameCompleteData.isGameWin = true;
  hub.TriggerGameCompletedEvent(gameCompleteData);
}

void PlayGameController::LoseGame() {
  LogInfo("Game over");
  gameCompleteData.isGameWin = false;
  CardHub().TriggerGameFailedEvent(gameCompleteData);
}

void PlayGameController::ReturnCardToButtomRaw() {
  CurrentStatus = GameStatus::Normal;
  const std::vector<CardNo> returned = table_.ReturnCardToButtomRaw();
  // Refreshes the cards before `Place`, which reads their new layer and position from
  // `CurrentCard`.
  OnCheckBlockAllCard();
  for (const CardNo card : returned) view->Place(card);
  view->SortCards(table_);
  view->ArrangeHolder(table_.Holder());
}

}  // namespace wrigglet
