// Starting, showing and leaving a level.
#include "minigame/board/play_game_controller.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "minigame/board/board_intro.h"
#include "minigame/board/board_view.h"
#include "minigame/board/power_bar.h"
#include "minigame/scene_manager.h"
#include "minigame/screens/card_game_exit.h"
#include "minigame/zud_game_controller.h"

namespace wrigglet {

void PlayGameController::Awake() {
  view->onCardTapped.Subscribe(this, [this](CardNo card) { OnSelectCardClick(card); });
  view->onBlockedCardTapped.Subscribe(this, OnBlockClick);
  HidePlayGame();
}

void PlayGameController::Update() {
  // The hint pulse advances only while the level is being played.
  if (CurrentStatus == GameStatus::Normal) powerBar->TickHintPulse();
}

void PlayGameController::SetInputActive(bool isActive) { ZudGameController::EnableInput(isActive); }

void PlayGameController::InitTable() {
  CurrentStatus = GameStatus::Normal;
  // Has to run before the label is written, since it sets `levelIndex`. Levels count from zero, so
  // index 0 reads "Level 1".
  LoadMapData();
  levelText->SetText(fmt::format("Level {}", gameCompleteData.levelIndex + 1));
}

void PlayGameController::LoadMapData() {
  // Routines and delayed calls of the previous level, such as a flight or a pending win, refer to
  // the old deal and must not run on into the new one.
  CancelPending();
  powerBar->ResetHintAnim();
  // `Shuffle` turns this button off and back on at its end. If the routine was stopped halfway,
  // that last step never ran, so it is done here.
  powerBar->buttons[Power::Shuffle]->interactable = true;
  GenerateMap();
  StartRoutine(OpenLevel());
}

void PlayGameController::GenerateMap() {
  const int index = CardHub().GetCurrentLevelIndex();
  currentLevelData = CardHub().sceneManager->AllLevelData.at(index);
  MaxTime = currentLevelData.TotalTime;
  // Starts a fresh result, which also empties the lists of collected cards.
  gameCompleteData = {.levelIndex = index};
  deal_ = InitListCard(currentLevelData, view->Stock(), Rng());
  FilterPerLayer();
}

void PlayGameController::FilterPerLayer() {
  // Uses the stored deal, so calling this on its own lays the same cards out over the cells again
  // without dealing new ones.
  table_ = CardTable(LoopCreateMap(currentLevelData, deal_.cards, Rng()));
  view->Build(currentLevelData, deal_.ChooseTileType, table_);
}

Routine PlayGameController::OpenLevel() {
  // The gate stays shut until the cards have landed and the panels are back, and the loaded event
  // is raised only after it opens.
  SetInputActive(false);
  co_await intro->Play(table_);
  SetInputActive(true);
  CardHub().TriggerLevelLoadedEvent();
}

void PlayGameController::DisplayGameStartAnimation() { StartRoutine(intro->Play(table_)); }

void PlayGameController::ShowPlayGame() {
  powerBar->UpdateBooster();
  IsShowing = true;
  PlayGame->alpha = 1;
  PlayGame->blocksRaycasts = true;
  GetNode().SetLocalPosition(Vec3{0});
}

void PlayGameController::HidePlayGame() {
  // The panel is made transparent, stops catching taps and is moved away, but its node is not
  // deactivated. `ShowPlayGame` reverses all three.
  constexpr Vec3 kOffScreen{10000, 10000, 0};
  IsShowing = false;
  PlayGame->alpha = 0;
  PlayGame->blocksRaycasts = false;
  GetNode().SetLocalPosition(kOffScreen);
}

void PlayGameController::OnReplayClick() {
  CardHub().SoundOn(SoundIngame::Click);
  InitTable();
  ShowPlayGame();
}

void PlayGameController::OnBackClick() const {
  CardHub().SoundOn(SoundIngame::PlayGameBtn);
  // A cleared board is about to be won, and leaving would forfeit that.
  if (table_.BoardIsEmpty()) return;
  LogInfo("GAME STUCK");
  GiveUpCards();
}

void PlayGameController::UnPause() {
  CancelPending();
  CurrentStatus = GameStatus::Normal;
}

void PlayGameController::CancelPending() {
  // Coroutines and calls planned with `After` are held separately, so both have to be stopped.
  StopAllRoutines();
  CancelCalls();
}

}  // namespace wrigglet
