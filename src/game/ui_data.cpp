/*
 * Carries the game's state over to the screen. Counters, progress bars and icons are refreshed
 * when other code asks for it, while `Update` turns the sunbursts and follows the cash multiplier
 * frame by frame. Several screens have their own text for the same value, so one call writes to
 * all of them. The two `Arrange` methods put the lists that are indexed by level into play order
 * and renumber their entries to match.
 */
#include "game/ui_data.h"

#include <algorithm>
#include <initializer_list>

#include <fmt/core.h>

#include "core/data_save_load_controller.h"
#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/game_controller.h"
#include "game/hud/grow_fly_offer.h"
#include "game/hud/hint_hands.h"
#include "game/level/event_levels.h"
#include "game/level/levels.h"
#include "game/level/special_kinds.h"
#include "game/map/organism_click_handler.h"
#include "game/offline_controller.h"
#include "game/roles/decay_object.h"
#include "game/roles/features.h"

namespace wrigglet {
namespace {

constexpr float kCircleTurn = 100;  // Degrees a second.

void Write(const std::string& value, std::initializer_list<Ref<Text>> texts) {
  for (const Ref<Text>& text : texts) text->SetText(value);
}

bool IsOnShow(const Ref<Node>& node) { return node->IsActive(); }

}  // namespace

UIData& Ui() { return *Game().uiData; }

void UIData::Update() {
  for (const Ref<Node>& circle : circles) {
    if (circle->IsActive())
      circle->SetLocalEuler(circle->LocalEuler() + kForward * kCircleTurn * DeltaTime());
  }
  ShowCashMultiplier();
}

void UIData::ShowCashMultiplier() {
  const float multiplier = VariableManager::Instance().CurrentCashMultiplier();
  // The text is rebuilt only when the value changes. `shownMultiplier_` starts at 0, so a first
  // multiplier of 1 still gets through, and the label is then hidden because 1 is no boost.
  if (multiplier == shownMultiplier_) return;
  shownMultiplier_ = multiplier;
  cashMultiplierObj->SetText(fmt::format("{:.1f}x", multiplier));
  SetShown(cashMultiplierObj, multiplier > 1);
}

void UIData::ShowUIData() {
  auto& vm = VariableManager::Instance();
  int replaced = 0;
  // `kind.replaced` points to a member of `VariableManager`, so the loop adds up one counter for
  // each special kind. The sum is added to both the animal and the food count: 12 stored maggots
  // with 2 and 1 replaced read as 15.
  for (const SpecialKind& kind : kSpecialMaggots) replaced += vm.*kind.replaced;

  ShowBalance(vm.ShownBalance().ToShortString());
  Write((vm.CurrentMaggotNo.Get() + replaced).ToShortString(), {maggotNoText, squidMagNo});
  Write(std::to_string(vm.CurrentFlyNo), {flyNoText, flyNoGameText, flyPopUpNoText});
  fruitMaggotNo->SetText(std::to_string(vm.CurrentFruitMaggot + replaced));
  ShowGrowFlyButton();
}

void UIData::ShowBalance(const std::string& balance) {
  Write(balance, {playerCurrencyText, Game().offlineCon->playerCurrency, lcCurrency, flcCurrency,
                  playerCurrencyFlyText, fruitCurrency, fruitLcCurrency, squidCash});
}

void UIData::ShowGrowFlyButton() {
  auto& vm = VariableManager::Instance();
  // True once at most: the flag set below keeps the button earned even if the balance falls again,
  // and keeps the hint from coming back. The balance must exceed the threshold; merely reaching it
  // is not enough.
  const bool isNewlyEarned = vm.IsTutorialOver && vm.IsGrowFlyActive == 0 &&
                             vm.PlayerCurrency.Get() > Constant::Get().growActiveCash;
  if (isNewlyEarned) {
    vm.IsGrowFlyActive = 1;
    ShowHint(growTutorial);
  }
  ShowGrowFlyOffer();
}

void UIData::ShowProgress() {
  // The index may pass the part count, so the share is capped to keep a bar from overfilling.
  // Without an object the bars and texts show 0.
  const float share = std::min(EatenShare(), 1.F);
  for (const Ref<Image>& bar : {curProgressFillBar, squidFillBar, fruitFillBar})
    bar->fillAmount = share;
  Write(fmt::format("{}%", EatenPercent()), {curProgressText, squidProgress, curFruitProgressText});
}

void UIData::ShowRewardIcons() {
  for (const Ref<Node>& badge : allRvVipBtns) badge->Show();
  const auto& animals = GameData::Instance().baseDecayObjHandler;
  for (std::size_t i = 0; i < animals.size(); ++i) {
    // Entry `i` of both lists must be the same animal, so the two have to be in the same order.
    // `at` throws if there are fewer organisms than animals.
    SetShown(mainScreenOrganisms.at(i)->vipIcon, !animals[i]->IsUnlocked());
  }
  Game().toilets->SetUI();
}

void UIData::ShowSquidRvIcons() { kSquidLevel.ShowIcon(); }
void UIData::ShowHoneyCombRvIcons() { kHoneyCombLevel.ShowIcon(); }

// Looks at what is on show instead of counting openings, so closing one of two pop-ups leaves the
// flag set. A panel that is still active when this runs counts as open. Waiting offline earnings
// hold the flag as well.
void UIData::PopUpClosed() {
  const auto panels = {settingsPopUp, rateUsPopUp,       thanksPopUp,      levelInterPopUp,
                       playerLevelUp, timeTravelScreen,  flyCoolDownPopUp, levelComplete,
                       newFruitLc,    fruitLevelComplete};
  GameData::Instance().isPopUp = std::ranges::any_of(panels, IsOnShow) ||
                                 std::ranges::any_of(otherPopUps, IsOnShow) ||
                                 Game().offlineCon->HasEarningsWaiting();
}

void UIData::ArrangeAnimals(const PlayOrder& order) {
  // All these lists are read by the same level index, so each needs the same order; skipping one
  // would pair an animal with another's name or camera place.
  for (Nodes* list : {&objTutorial, &canPlayBtn, &allAnimalCamPos}) order.Apply(*list);
  order.Apply(levelItemNames);
  order.Apply(mainScreenOrganisms);
  int index = 0;
  for (const Ref<OrganismClickHandler>& animal : mainScreenOrganisms) {
    animal->index = index;
    // The increment comes after both uses: the third animal gets index 2 and the environment of 2.
    animal->envNo = EnvironmentOf(index++);
  }
}

void UIData::ArrangeFoods(const PlayOrder& order) {
  // The order may leave foods out, and the food map shows only those that it keeps.
  for (const Ref<MapTile>& tile : fruitClickHandler) Hide(tile);
  // Tiles that the order drops can't be reached through the list after this, which is why all were
  // hidden first. Those that remain are numbered from 0 without gaps.
  order.Apply(fruitClickHandler);
  int index = 0;
  for (const Ref<MapTile>& tile : fruitClickHandler) tile->index = index++;
}

}  // namespace wrigglet
