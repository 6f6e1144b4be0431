// Starting, showing and leaving a level.
#include "minigame/board/play_game_controller.h"

#include <fmt/core.h>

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
  view->onBlockedCardTapped.Subscribe(this, [] { CardHub().SoundOn(SoundIngame::NoMatch); });
  HidePlayGame();
}

void PlayGameController::Update() {
  if (CurrentStatus == GameStatus::Normal) powerBar->TickHintPulse();
}

void PlayGameController::InitTable() {
  const int index = CardHub().GetCurrentLevelIndex();
  const LevelData& level = CardHub().sceneManager->AllLevelData.at(index);
  Deal deal = DealLevel(level, view->Stock(), Rng());

  UnPause();
  powerBar->ResetHintAnim();
  powerBar->buttons[Power::Shuffle]->interactable = true;
  levelText->SetText(fmt::format("Level {}", index + 1));
  gameCompleteData = {.levelIndex = index};
  table_ = CardTable(std::move(deal.cards));
  view->Build(level, std::move(deal.ChooseTileType), table_);
  StartRoutine(OpenLevel());
}

Routine PlayGameController::OpenLevel() {
  ZudGameController::EnableInput(false);
  co_await intro->Play(table_);
  ZudGameController::EnableInput(true);
  CardHub().onLevelLoaded.Raise(CardHub().GetCurrentLevelIndex());
}

void PlayGameController::DisplayGameStartAnimation() { StartRoutine(intro->Play(table_)); }

void PlayGameController::ShowPlayGame() {
  powerBar->UpdateBooster();
  PlayGame->alpha = 1;
  PlayGame->blocksRaycasts = true;
  GetNode().SetLocalPosition(Vec3{0});
}

void PlayGameController::HidePlayGame() {
  constexpr Vec3 kOffScreen{10000, 10000, 0};
  PlayGame->alpha = 0;
  PlayGame->blocksRaycasts = false;
  GetNode().SetLocalPosition(kOffScreen);
}

void PlayGameController::OnReplayClick() {
  CardHub().SoundOn(SoundIngame::Click);
  InitTable();
  ShowPlayGame();
}

void PlayGameController::OnBackClick() {
  CardHub().SoundOn(SoundIngame::PlayGameBtn);
  GiveUpCards();
}

void PlayGameController::UnPause() {
  CancelPending();
  CurrentStatus = GameStatus::Normal;
}

void PlayGameController::CancelPending() {
  StopAllRoutines();
  CancelCalls();
}

}  // namespace wrigglet
