/*
 * Adds the collaborators for the flow between levels to its own node and hands each request to the
 * one that does the work, keeping no progress itself. `AddCollaborators` has to come first, since
 * most of the forwards go through the references it fills.
 */
#include "game/game_new_logic_controller.h"

#include "engine/world/node.h"
#include "game/game_controller.h"
#include "game/level/completion_panels.h"
#include "game/level/level_entry.h"
#include "game/level/victory_dance.h"
#include "game/map/world_map.h"
#include "game/rewards/mid_level_reward.h"
#include "game/roles/features.h"

namespace wrigglet {

void GameNewLogicController::AddCollaborators() {
  entry = GetNode().Add<LevelEntry>();
  dance = GetNode().Add<VictoryDance>();
  completion = GetNode().Add<CompletionPanels>();
  midLevel = GetNode().Add<MidLevelReward>();
  map = GetNode().Add<WorldMap>();
}

void GameNewLogicController::LoadGameEnvironment() { entry->LoadGameEnvironment(); }
void GameNewLogicController::LoadFruitGame() { entry->LoadFruitGame(); }
void GameNewLogicController::LoadGameFromFlyEnv() { entry->LoadGameFromFlyEnv(); }

void GameNewLogicController::HandleGameComplete() { dance->HandleGameComplete(); }
void GameNewLogicController::LevelCompleted() { completion->LevelCompleted(); }
void GameNewLogicController::FruitCompleted() { completion->FruitCompleted(); }
// Goes to the leaderboard held by `GameController` instead of a collaborator, so that reference
// must be set by then.
void GameNewLogicController::FruitCompletionDataReset() { Game().leaderboard->ResetSwaps(); }
void GameNewLogicController::TleLevelComplete() { completion->TleLevelComplete(); }
void GameNewLogicController::InterClaimAmount() { midLevel->InterClaimAmount(); }

void GameNewLogicController::ShowMainScreen() { map->ShowMainScreen(); }
// This and the two below are static in `WorldMap`, so unlike `ShowMainScreen` they do not go
// through `map`.
void GameNewLogicController::ShowCloud() { WorldMap::ShowCloud(); }
void GameNewLogicController::ShowAnimals() { WorldMap::ShowAnimals(); }
void GameNewLogicController::ShowFruits() { WorldMap::ShowFruits(); }

}  // namespace wrigglet
