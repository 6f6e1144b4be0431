/*
 * Takes the player from a food or event level to the animal or the map, with GameController and
 * its helpers doing the actual change of screen. Both ways out of a food clear its flags and
 * counters before handing over.
 */
#include "game/level/ways_out.h"

#include "core/game_data.h"
#include "game/game_controller.h"
#include "game/game_new_logic_controller.h"
#include "game/roles/features.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

/// Time spent on a food does not count toward the animal's free upgrades.
void ResetFruitItems() {
  GameData& data = GameData::Instance();
  data.isFruitScreen = false;
  data.isBackFromAnimal = false;
  data.gameSpeedRVFrequency = data.gameItemNoRVFrequency = data.gameHungryRVFrequency = 0;
}

}  // namespace

void LeaveFoodForAnimal() {
  ResetFruitItems();
  Game().gameNewLogicController->LoadGameFromFlyEnv();
  Ui().ButtonPressEffect();
}

void LeaveFoodForMap() {
  ResetFruitItems();
  Game().Game_MainFromFruitScreen();
}

void MoveToAnimal() {
  // The food state is left alone here, since only the food exits call ResetFruitItems.
  Game().rvFever->HidePrompts();
  Game().gameNewLogicController->LoadGameFromFlyEnv();
  Ui().ButtonPressEffect();
}

}  // namespace wrigglet
