/*
 * Answers the buttons of the small screens. A screen first hides and destroys its own node, then
 * passes the rest on to the hub, the board or the exit functions. Power counts stay in the scene
 * manager, and a pop-up just adds to them.
 */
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

// The bar is refreshed after the count changes, so that it can show the new one.
void Grant(const PowerPopup& popup, Power power, int times) {
  popup.Hide();
  CardHub().sceneManager->AddPower(power, times);
  Board().powerBar->UpdateBooster();
}

}  // namespace

// Callers read no field of the screen once this returns; they go on through the hub.
void CardScreen::Hide() const {
  GetNode().Hide();
  GetNode().Destroy();
}

void CardScreen::OnButtonHomeClick() const {
  CardHub().SoundOn(SoundIngame::Click);
  RewardZudCompletion();
}

void CardScreen::RewardZudCompletion() const {
  Hide();
  LeaveCardsForHome();
}

Routine EndScreen::Open() {
  // The gate shuts out taps everywhere, not just here, so it must open again after the pause.
  ZudGameController::EnableInput(false);
  buttons->Hide();
  co_await kEndScreenPause;
  buttons->Show();
  ZudGameController::EnableInput(true);
}

void OutOfSpaceController::OnEnable() {
  // Asked on enabling, so that the offer fits the board as it stands when the screen appears.
  canContinueWithVideo = Board().CanContinueGameOnGameOverUsingAd();
  giveUpButton->Show();
  videoButton->SetActive(canContinueWithVideo);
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

void HintPopup::RewardZudHint() const {
  Grant(*this, Power::Hint, CardHub().hintPowerReceivedByAd);
}

void ShufflePopup::RewardZudShuffle() const {
  Grant(*this, Power::Shuffle, CardHub().shufflePowerReceivedByAd);
}

void UndoPopup::RewardZudUndo() const {
  Grant(*this, Power::Undo, CardHub().undoPowerReceivedByAd);
}

}  // namespace wrigglet
