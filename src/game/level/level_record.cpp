/*
 * Works out what a finished level pays and applies what it changes in the save. RecordCompletion
 * branches by kind: a food is counted and the next one unlocked, an event is marked completed, and
 * an animal resets the special maggots. The saved name bridges the time between the end of a level
 * and its collect: MarkUncollected sets it, MarkCollected deletes it, and SettleUncollected pays a
 * level whose name is still there.
 */
#include "game/level/level_record.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "game/level/event_levels.h"
#include "game/level/levels.h"
#include "game/level/special_kinds.h"

namespace wrigglet {
namespace {

Stored<std::string>& Uncollected() { return VariableManager::Instance().UncollectedLevel; }

// Searches animals, then foods, then events, and returns the first match. A name that matches none
// gives null, which SettleUncollected takes as nothing to pay.
Ref<LevelObject> LevelNamed(const std::string& name) {
  const GameData& data = GameData::Instance();
  for (const Levels* levels :
       {&data.baseDecayObjHandler, &data.fruitDecayObjHandler, &data.tleDecayObjHandler}) {
    for (const Ref<LevelObject>& level : *levels) {
      if (level->KindName() == name) return level;
    }
  }
  return nullptr;
}

/// Special maggots last for one animal; those that replaced normal ones turn back.
void ResetSpecialMaggots() {
  auto& vm = VariableManager::Instance();
  vm.SpecialMaggotsApplied = std::vector{0, 1, 2, 3};
  for (const SpecialKind& kind : kSpecialMaggots) {
    vm.*kind.extra = 0;
    // With 3 replaced and 20 normal maggots the count becomes 23. The stored number is then set to
    // zero, so a second reset adds nothing.
    const int replaced = vm.*kind.replaced;
    if (replaced == 0) continue;
    vm.CurrentMaggotNo += IdleCurrency(replaced);
    vm.*kind.replaced = 0;
  }
}

void CountFoodAndUnlockNext() {
  auto& vm = VariableManager::Instance();
  const Levels& foods = GameData::Instance().fruitDecayObjHandler;
  if (vm.NoOfFruitsPlayed >= std::ssize(foods)) return;
  vm.NoOfFruitsPlayed += 1;
  vm.NoOfFruitsEaten += 1;
  // The new count is also the index of the next food: when it goes from 2 to 3, the fourth food is
  // unlocked. After the last food there is none to unlock.
  if (vm.NoOfFruitsEaten < std::ssize(foods)) foods[vm.NoOfFruitsEaten]->SetIsUnlocked(true);
}

// Three finished foods with a count of 2 mean that one has not been recorded yet.
bool IsEveryFinishedFoodCounted() {
  const auto finished = std::ranges::count_if(GameData::Instance().fruitDecayObjHandler,
                                              [](const auto& food) { return food->IsFinished(); });
  return VariableManager::Instance().NoOfFruitsPlayed >= finished;
}

}  // namespace

// The price grows by the multiplier with each purchase: a first cost of 100 and a multiplier of
// 1.5 give 225 after two.
IdleCurrency FoodMaggotPrice() {
  const DefaultEnvCost& first = Constant::Get().DefaultFruitMagNoCosts.At(0);
  const auto bought = static_cast<float>(VariableManager::Instance().FruitNumberTapped);
  return first.cost * std::pow(first.costMultiplier, bought);
}

IdleCurrency CompletionReward(const LevelObject& level) {
  if (level.IsFood()) return FoodMaggotPrice() * Constant::Get().fruitLcMultiplier;
  const auto& vm = VariableManager::Instance();
  return vm.NumberTotalCost.Get() * vm.LcMultiplier.Get();
}

void RecordCompletion(const LevelObject& level) {
  if (level.IsFood()) {
    CountFoodAndUnlockNext();
  } else if (const EventLevel* event = EventLevelOf(level.animalType)) {
    VariableManager::Instance().*event->isCompleted = true;
    event->HideButton();
  } else {
    ResetSpecialMaggots();
  }
}

// One name is held at a time, so marking another level replaces it.
void MarkUncollected(const LevelObject& level) { Uncollected() = std::string(level.KindName()); }

void MarkCollected() { Uncollected().Delete(); }

void SettleUncollected() {
  if (!Uncollected().Exists()) return;
  const Ref<LevelObject> level = LevelNamed(Uncollected());
  // The mark goes before the checks below, so a name that is unknown or whose level is not
  // finished is dropped and not tried again.
  MarkCollected();
  if (!level || !level->IsFinished()) return;
  // Its panel may have recorded it already, which matters only to the count of foods.
  if (!level->IsFood() || !IsEveryFinishedFoodCounted()) RecordCompletion(*level);
  // Pays the plain reward, without the tenfold choice the panel offers.
  VariableManager::Instance().PlayerCurrency += CompletionReward(*level);
}

}  // namespace wrigglet
