/*
 * Builds the scene's controllers on one node and passes requests on to them. `AddControllers`
 * fills references that the other methods use without a check, so it has to run before them. The
 * boosts' countdowns run as routines of this component.
 */
#include "game/game_controller.h"

#include "core/data_save_load_controller.h"
#include "core/game_data.h"
#include "engine/world/world.h"
#include "game/feedback/audio_controller.h"
#include "game/feedback/haptic_controller.h"
#include "game/game_new_logic_controller.h"
#include "game/level/level_end.h"
#include "game/level/spawner.h"
#include "game/offline_controller.h"
#include "game/rewards/bonus_wave.h"
#include "game/rewards/boost.h"
#include "game/rewards/free_reward.h"
#include "game/rewards/mid_level_reward.h"
#include "game/rewards/offer_timers.h"
#include "game/rewards/player_level.h"
#include "game/rewards/roaming_bubble.h"
#include "game/ui_controller.h"
#include "game/ui_data.h"

namespace wrigglet {

void GameController::AddControllers() {
  Node& node = GetNode();
  gameData = node.Add<GameData>();
  dataSaveCon = node.Add<DataSaveLoadController>();
  uiData = node.Add<UIData>();
  audioCon = node.Add<AudioController>();
  hapticCon = node.Add<HapticController>();
  offlineCon = node.Add<OfflineController>();
  gameNewLogicController = node.Add<GameNewLogicController>();
  // Done at once because `ShowLevelInterPopUp` reaches through this object to its `midLevel`.
  gameNewLogicController->AddCollaborators();
  spawner = node.Add<Spawner>();
  levelEnd = node.Add<LevelEnd>();
  // Both boosts are components of one type on one node, so these references, not the type, tell
  // them apart.
  profitBoost = node.Add<Boost>(kDoubleProfit);
  speedBoost = node.Add<Boost>(kDoubleSpeed);
  bonusWave = node.Add<BonusWave>();
  bubble = node.Add<RoamingBubble>();
  playerLevel = node.Add<PlayerLevel>();
  node.Add<OfferTimers>();
  // The right side of an assignment is evaluated first, so `FreeReward` is added before the
  // `UIController` that refers to it.
  node.Add<UIController>().freeReward = node.Add<FreeReward>();
}

void GameController::PlayerLevelUp() { playerLevel->PlayerLevelUp(); }
void GameController::ShowLevelInterPopUp() {
  gameNewLogicController->midLevel->ShowLevelInterPopUp();
}
void GameController::LoadNewObj(DecayObject& animal) { levelEnd->LoadNewObj(animal); }
void GameController::LevelComplete() { gameNewLogicController->LevelCompleted(); }
void GameController::FruitComplete() { gameNewLogicController->FruitCompleted(); }

void GameController::ShowDoubleProfit() { profitBoost->ShowIdle(); }
void GameController::ShowDoubleSpeed() { speedBoost->ShowIdle(); }
Routine GameController::HandleDoubleProfitCo() { return profitBoost->CountDown(); }
Routine GameController::HandleDoubleSpeedCo() { return speedBoost->CountDown(); }
void GameController::HandleBonusMaggot() { bonusWave->HandleBonusMaggot(); }

void GameController::HandleDoubleProfit() {
  // `Press` decides whether a countdown begins; when it returns false, no routine is started.
  if (profitBoost->Press()) StartRoutine(HandleDoubleProfitCo());
}

void GameController::HandleDoubleSpeed() {
  if (speedBoost->Press()) StartRoutine(HandleDoubleSpeedCo());
}

// `Setup` also calls this when the tutorial was already over at the start, so it has to suit a
// later launch as well as the moment of completion.
void GameController::HandleTutorialComplete() {
  ShowDoubleProfit();
  ShowDoubleSpeed();
}

void GameController::StartTime() { World::Current().timeScale = 1; }
void GameController::StopTime() { World::Current().timeScale = 0; }

}  // namespace wrigglet
