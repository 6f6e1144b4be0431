/*
 * Sells maggots one at a time, for animals and for foods, from two constant rows that name the
 * stored counts, the price and the colony each button works on. The level is what was bought less
 * what was lost, while the colony is a count of its own, because prestige steps enlarge it without
 * counting as bought. `Advance` chooses between a single maggot and a prestige step, updates the
 * colony, sends maggots into a running level and raises the price. `OnAdvanced` then looks at the
 * new colony to decide on the tutorial.
 */
#include "events/upgrades/number_upgrade.h"

#include <cmath>

#include "engine/ui/image.h"
#include "engine/world/animator.h"
#include "events/upgrades/prices.h"
#include "game/level/levels.h"
#include "game/roles/decay_object.h"
#include "game/ui_data.h"

namespace wrigglet {

struct NumberUpgrade::Row {
  UpgradeRow button;
  Stored<int> VariableManager::*tapped;
  Stored<int> VariableManager::*lost;
  RunningPrice price;
  int (*colony)();
  void (*setColony)(int maggots);
};

namespace {

// Sets the real size of a prestige step. The percentage on the button comes from the limits data
// instead, so changing this leaves the label as it is.
constexpr int kPrestigePercent = 5;
constexpr int kFullColony = 150;
constexpr int kColonyForTutorial = 4;

int AnimalColony() {
  // The colony is stored as an amount, so it is rounded to the nearest whole maggot; a plain cast
  // would turn 6.9999 into 6.
  return static_cast<int>(
      std::lround(VariableManager::Instance().CurrentMaggotNo.Get().RealValue()));
}

constexpr NumberUpgrade::Row kAnimalNumber{
    .button = {.limits = &Constant::upgradeNumberButtonDataList,
               .prestigeDone = &VariableManager::NumberPrestigeDone,
               .offerTimer = &GameData::gameItemNoRVFrequency,
               .pressedEvent = "NumberButtonPressed",
               .rewardEvent = "Rv_upgradeitemno",
               .prestigeEvent = "Rv_PrestigeNumber"},
    .tapped = &VariableManager::NumberTapped,
    .lost = &VariableManager::NormalMagDecreased,
    .price = {&VariableManager::NumberTotalCost, &VariableManager::NumberAdditionCost,
              [] { return VariableManager::Instance().NumberUpgradeMultiplier.Get(); }},
    .colony = AnimalColony,
    .setColony = [](int maggots) { VariableManager::Instance().CurrentMaggotNo = maggots; },
};

constexpr NumberUpgrade::Row kFoodNumber{
    .button = {.isForFood = true,
               .limits = &Constant::upgradeFruitNumberButtonDataList,
               .prestigeDone = &VariableManager::FruitNumberPrestigeDone,
               .offerTimer = &GameData::gameItemNoRVFrequency,
               .pressedEvent = "FruitNumberButtonPressed",
               .rewardEvent = "Rv_upgradeFruitNo",
               .prestigeEvent = "Rv_PrestigeFruitNumber"},
    .tapped = &VariableManager::FruitNumberTapped,
    .lost = &VariableManager::FruitMagDecreased,
    .price = {&VariableManager::FruitNumberTotalCost, &VariableManager::FruitNumberAdditionCost,
              [] { return Constant::Get().DefaultFruitMagNoCosts.At(0).costMultiplier; }},
    .colony = [] { return VariableManager::Instance().CurrentFruitMaggot.Get(); },
    .setColony = [](int maggots) { VariableManager::Instance().CurrentFruitMaggot = maggots; },
};

void SendInMaggot(const DecayObject& object) {
  UIData& ui = Ui();
  const Ref<Maggot> maggot = Instantiate(object.maggotHandlerPrefab, ui.itemGenerationParent);
  Show(maggot);
  maggot->InitialGenerate(MaggotType::Normal);
  // Being on this list is what lets effects for the whole colony, such as the upgrade arrows,
  // reach the newcomer.
  ui.instantiatedNormalMaggots.push_back(maggot);
}

}  // namespace

NumberUpgrade::NumberUpgrade(const Row& row) : LevelUpgradeHandler(row.button), number_(row) {}
ItemNoUpgradeHandler::ItemNoUpgradeHandler() : NumberUpgrade(kAnimalNumber) {}
FruitMaggotNoUpgradeHandler::FruitMaggotNoUpgradeHandler() : NumberUpgrade(kFoodNumber) {}

void NumberUpgrade::CheckStatus() {
  LevelUpgradeHandler::CheckStatus();
  ShowStatus();
}

int NumberUpgrade::Level() const {
  const auto& vm = VariableManager::Instance();
  // With 12 bought and 2 lost the level is 10, so two levels are open again, provided that the
  // colony has room.
  return vm.*number_.tapped - vm.*number_.lost;
}

// A colony starts with one maggot, so it is full at one more than the limit.
bool NumberUpgrade::HasRoom() const { return number_.colony() <= maxTap; }

bool NumberUpgrade::IsOpen() const { return LevelUpgradeHandler::IsOpen() && HasRoom(); }

IdleCurrency NumberUpgrade::Price() const { return number_.price.Current(); }

void NumberUpgrade::PlayPressEffect() const { Ui().NumberUpgradePressEffect(); }

void NumberUpgrade::Advance() {
  auto& vm = VariableManager::Instance();
  if (!number_.button.isForFood && vm.CurLevelNo() >= 1) vm.FreeNoTapUsed += 1;
  if (Level() <= maxTap && HasRoom()) {
    vm.*number_.tapped += 1;
    AddMaggots(1);
    // A colony that had finished its prestige and then shrank can be offered prestige again once
    // it is refilled.
    SetPrestigeDone(false);
  } else {
    // Whole-number division drops the fraction: a colony of 59 gains 2, one of 60 gains 3.
    AddMaggots(number_.colony() * kPrestigePercent / 100);
    // Reads the colony after the gain: 142 grows to 149 and may go on, 143 grows to 150 and is
    // done.
    if (number_.colony() >= kFullColony) SetPrestigeDone(true);
  }
  // Follows the count of maggots bought, not the level, so losses do not make the next rise
  // smaller. A prestige step leaves that count alone and repeats the last exponent.
  number_.price.Raise(vm.*number_.tapped);
}

void NumberUpgrade::OnAdvanced() {
  const auto& vm = VariableManager::Instance();
  if (number_.colony() >= kColonyForTutorial && !vm.IsMaggotTutorialOver) ShowMaggotTutorial();
}

void NumberUpgrade::AddMaggots(int count) const {
  number_.setColony(number_.colony() + count);
  // With nothing left to eat here, they come with the next level's colony.
  for (int i = 0; i < count && IsLevelRunning(); ++i) SendInMaggot(*CurrentObject());
}

void NumberUpgrade::ShowMaggotTutorial() {
  const UIData& ui = Ui();
  Show(ui.maggotTutorial, ui.handMaggotTutorial);
  // Captures nothing and asks for `Ui()` again, so the callback does not depend on this button.
  // The flag is set only once the clip has run its length.
  After(ui.maggotTutorial->Get<Animator>()->Clip(0).length, [] {
    Hide(Ui().maggotTutorial, Ui().handMaggotTutorial);
    VariableManager::Instance().IsMaggotTutorialOver = true;
  });
}

void FruitMaggotNoUpgradeHandler::ShowIcon(UpgradeState state) {
  if (state == UpgradeState::Completed) {
    itemIcon->picture = activeSpr;
  } else {
    NumberUpgrade::ShowIcon(state);
  }
}

}  // namespace wrigglet
