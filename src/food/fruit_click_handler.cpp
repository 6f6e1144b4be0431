/*
 * Turns a tap on a food into the start of its level, handing the choice on through
 * `CurFruitsPlayed`.
 */
#include "food/fruit_click_handler.h"

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "game/game_controller.h"
#include "game/game_new_logic_controller.h"
#include "game/ui_data.h"

namespace wrigglet {

void FruitClickHandler::Tap() const {
  auto& vm = VariableManager::Instance();
  LevelObject& food = *GameData::Instance().fruitDecayObjHandler.at(index);
  // Until the tutorial is over, the food at index 0 alone responds.
  const bool isBarred = !vm.IsTutorialOver && index != 0;
  if (isBarred || food.IsFinished()) return;

  vm.CurFruitsPlayed = index;
  if (!food.IsUnlocked()) food.SetIsUnlocked(true);
  Game().gameNewLogicController->LoadFruitGame();
  Ui().ButtonPressEffect();
}

}  // namespace wrigglet
