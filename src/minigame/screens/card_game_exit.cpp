/*
 * Shuts the card game in a fixed order: the board is hidden, the hub's listeners hear how the
 * visit ended, and the main game resumes last, whichever way out was taken.
 */
#include "minigame/screens/card_game_exit.h"

#include "core/game_data.h"
#include "game/ui_data.h"
#include "minigame/board/play_game_controller.h"
#include "minigame/scene_manager.h"
#include "minigame/zud_game_controller.h"

namespace wrigglet {

void LeaveCardsForHome() {
  ZudGameController& hub = CardHub();
  hub.sceneManager->board->HidePlayGame();
  hub.TriggerHomeBtnClickedFromGameCompleted();
  ResumeMainGame();
}

void GiveUpCards() {
  ZudGameController& hub = CardHub();
  hub.sceneManager->board->HidePlayGame();
  hub.TriggerLevelGiveUpEvent();
  ResumeMainGame();
}

void ResumeMainGame() {
  GameData::Instance().isZudGame = false;
  Ui().zudIntegrationObj->Hide();
}

}  // namespace wrigglet
