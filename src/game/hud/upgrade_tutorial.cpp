// `UIData`'s tutorial for a new player: a hand asks for three taps on the number upgrade.
#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/ui/button.h"
#include "game/game_controller.h"
#include "game/level/levels.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

constexpr int kLastStep = 2;
constexpr Seconds kPauseBetweenSteps = 1s;

}  // namespace

void UIData::ShowTutorial() {
  // Each step comes after a delay, in which the tutorial or the level may have ended.
  if (VariableManager::Instance().IsTutorialOver) return;
  SetUpgradesInteractable(false);
  itemNoBtn->interactable = fruitItemNoBtn->interactable = true;
  Hide(hand2, hand3);
  if (IsLevelRunning()) Show(hand1, tutorialObj);
}

void UIData::HideTutorial() {
  auto& vm = VariableManager::Instance();
  int& step = GameData::Instance().tutorialInx;
  const bool wasOver = vm.IsTutorialOver;
  tutorialObj->Hide();
  if (!wasOver && step < kLastStep) {
    SetUpgradesInteractable(false);
    ++step;
    After(kPauseBetweenSteps, [this] { ShowTutorial(); });
    return;
  }
  SetUpgradesInteractable(true);
  vm.IsTutorialOver = true;
  vm.IsRvTutorialOver = true;
  if (!wasOver) Game().HandleTutorialComplete();
}

void UIData::SetUpgradesInteractable(bool isInteractable) {
  for (const Ref<Button>& button :
       {speedBtn, hungerBtn, itemNoBtn, fruitSpeedBtn, fruitHungerBtn, fruitItemNoBtn}) {
    button->interactable = isInteractable;
  }
}

}  // namespace wrigglet
