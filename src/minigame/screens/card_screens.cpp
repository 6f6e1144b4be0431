#include "minigame/screens/card_screens.h"

#include "minigame/board/play_game_controller.h"
#include "minigame/board/power_bar.h"
#include "minigame/scene_manager.h"
#include "minigame/screens/card_game_exit.h"
#include "minigame/zud_game_controller.h"

namespace wrigglet {
namespace {

constexpr Seconds kEndScreenPause = 2s;

PlayGameController& Board() { return *CardHub().sceneManager->board; }

}  // namespace

void CardScreen::Hide() const {
  GetNode().Hide();
  GetNode().Destroy();
}

void CardScreen::OnButtonHomeClick() const {
  CardHub().SoundOn(SoundIngame::Click);
  Hide();
  LeaveCardsForHome();
}

Routine EndScreen::Open() {
  ZudGameController::EnableInput(false);
  buttons->Hide();
  co_await kEndScreenPause;
  buttons->Show();
  ZudGameController::EnableInput(true);
}

void OutOfSpaceController::OnEnable() {
  giveUpButton->Show();
  videoButton->SetActive(Board().CanContinueGameOnGameOverUsingAd());
}

void OutOfSpaceController::OnGiveUpClick() const {
  Hide();
  GiveUpCards();
}

void OutOfSpaceController::WatchVideoCallBack() const {
  Hide();
  Board().ReturnCardToButtomRaw();
  ResumeMainGame();
}

void PowerPopup::OnClosedBtnClicked() const {
  CardHub().SoundOn(SoundIngame::Click);
  Hide();
}

void PowerPopup::OnAdBtnClicked() const {
  CardHub().SoundOn(SoundIngame::Click);
  OnAdRewardReceived();
}

void PowerPopup::OnAdRewardReceived() const {
  Hide();
  const ZudGameController& hub = CardHub();
  hub.sceneManager->AddPower(power_, hub.powersReceivedByAd[power_]);
  Board().powerBar->UpdateBooster();
}

}  // namespace wrigglet
