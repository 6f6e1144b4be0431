#include "game/map/organism_click_handler.h"

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "game/game_controller.h"
#include "game/ui_data.h"

namespace wrigglet {

void OrganismClickHandler::Tap() const {
  auto& vm = VariableManager::Instance();
  const GameData& data = GameData::Instance();
  LevelObject& animal = *data.baseDecayObjHandler.at(index);
  // In the tutorial only the animal under its pointer answers.
  const bool isBarred = !vm.IsTutorialOver && index != vm.CurLevelNo();
  if (!data.isMainScreen || isBarred || vm.CurrentEnv() < envNo || animal.IsFinished()) return;

  vm.CurPlayedLevel = index;
  if (!animal.IsUnlocked()) animal.SetIsUnlocked(true);
  Game().LoadGameEnv();
  Ui().ButtonPressEffect();
}

}  // namespace wrigglet
