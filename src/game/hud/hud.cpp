/*
 * Switches groups of interface nodes for the level and for the two sides of the map. Each switch
 * sets the groups of every kind, so whatever the previous kind showed is hidden without anyone
 * having to remember it.
 */
#include "game/hud/hud.h"

#include "core/game_data.h"
#include "engine/ui/button.h"
#include "game/level/levels.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

template <class... Nodes>
void ShowIf(bool isShown, const Nodes&... nodes) {
  (SetShown(nodes, isShown), ...);
}

// Animal levels and events share the three upgrade buttons, animal and food levels the common
// bars. With all three flags false everything here is hidden.
void ShowGroups(bool isAnimal, bool isFood, bool isEvent) {
  UIData& ui = Ui();
  ShowIf(isAnimal, ui.topObj);
  ShowIf(isAnimal || isEvent, ui.bottomObj, ui.speedBtn, ui.hungerBtn, ui.itemNoBtn);
  ShowIf(isAnimal || isFood, ui.topCommon, ui.bottomCommon);
  ShowIf(isFood, ui.fruitUI, ui.fruitTopUI, ui.fruitBottomUI);
  ShowIf(isEvent, ui.squidUI);
}

}  // namespace

void ShowLevelHud() {
  const GameData& data = GameData::Instance();
  ShowGroups(!data.isFruitScreen && !data.isTleScreen, data.isFruitScreen, data.isTleScreen);
}

void HideLevelHud() {
  ShowGroups(false, false, false);
  // A hint would point at a button that is no longer there.
  Hide(Ui().tutorialObj, Ui().maggotTutorial, Ui().handMaggotTutorial);
}

void ShowMapSide(MapSide side) {
  UIData& ui = Ui();
  Hide(ui.gameEnv, ui.flyEnv);
  ShowIf(side == MapSide::Animals, ui.animalMainScreen, ui.fruitMainBtn);
  ShowIf(side == MapSide::Foods, ui.fruitMainScreen, ui.animalMainBtn);
  // A finished map has no level to go back to.
  const GameData& data = GameData::Instance();
  // `FirstUnfinished` gives an optional, so an unfinished level at index 0 still shows the button.
  ShowIf(side == MapSide::Animals && FirstUnfinished(data.baseDecayObjHandler),
         ui.animalMainBackBtn);
  ShowIf(side == MapSide::Foods && FirstUnfinished(data.fruitDecayObjHandler), ui.fruitMainBackBtn);
  Show(ui.mainEnv, ui.mainScreenCommonBG);
}

// Covers both sides, so the caller need not know which one is open.
void HideMapButtons() {
  UIData& ui = Ui();
  Hide(ui.fruitMainBtn, ui.animalMainBtn, ui.fruitMainBackBtn, ui.animalMainBackBtn,
       ui.mainScreenCommonBG, ui.moreScreen);
}

}  // namespace wrigglet
