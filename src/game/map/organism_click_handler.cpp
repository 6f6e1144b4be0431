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
  // Until the tutorial is over only the first animal answers, as the first food does.
  const bool isBarred = !vm.IsTutorialOver && index != 0;
  if (!data.isMainScreen || isBarred || vm.CurrentEnv() < envNo || animal.IsFinished()) return;

  vm.CurPlayedLevel = index;
  if (!animal.IsUnlocked()) animal.SetIsUnlocked(true);
  Game().LoadGameEnv();
  Ui().ButtonPressEffect();
}

}  // namespace wrigglet
