/*
 * Builds the card game when the node is enabled, and hands the camera and the music back when it
 * is disabled. The hub reports through three events: its initialization starts the game, while
 * leaving or giving up destroys the instance. Destroying it does not bring back the camera or the
 * music; `OnDisable` does that.
 */
#include "minigame/integration_demo.h"

#include "core/variable_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/camera.h"
#include "game/feedback/audio_controller.h"
#include "game/game_controller.h"
#include "game/ui_data.h"
#include "minigame/zud_game_controller.h"

namespace wrigglet {

void IntegrationDemo::OnEnable() {
  // Removes an instance left from an earlier showing before another is built.
  BackToHomeGame();
  Game().audioCon->StopMusic();
  // The card game covers the whole screen, so the level need not be drawn behind it.
  Ui().viewCam1->SetEnabled(false);
  gameObjInstance = Instantiate(gameTemplate, Ui().zudGameParent);
  zudGameController = gameObjInstance->Get<ZudGameController>();

  ZudGameController& hub = *zudGameController;
  const VariableManager& settings = VariableManager::Instance();
  hub.SetMusicOn(settings.IsMusicOn);
  hub.SetSoundOn(settings.IsSoundOn);
  // Must be subscribed before the hub raises it, because this handler is what starts the game.
  hub.onGameInitialize.Subscribe(this, [this] { OnGameDataInitialize(); });
  hub.onHomeBtnClickedFromGameCompleted.Subscribe(this, [this] { BackToHomeGame(); });
  hub.onLevelGiveUp.Subscribe(this, [this](int /*level*/) { BackToHomeGame(); });
}

void IntegrationDemo::OnDisable() {
  // A node that is being destroyed hands nothing back.
  if (GetNode().IsDoomed()) return;
  Ui().viewCam1->SetEnabled(true);
  if (zudGameController) zudGameController->BgMusic->Stop();
  if (VariableManager::Instance().IsMusicOn) Game().audioCon->PlayMusic();
}

void IntegrationDemo::OnGameDataInitialize() const { zudGameController->StartGame(); }

void IntegrationDemo::BackToHomeGame() {
  if (!gameObjInstance) return;
  gameObjInstance->Hide();
  gameObjInstance->Destroy();
}

Routine DemoStart::StartSoon() {
  constexpr int kFramesToWait = 6;
  for (int frame = 0; frame < kFramesToWait; ++frame) co_await NextFrame();
  CardHub().StartGame();
}

}  // namespace wrigglet
