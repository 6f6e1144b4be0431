/*
 * Hands out parts by advancing a shared counter, which `TakePart` also copies to the player's data
 * and to the object's stored progress. Callers ask `PartRemains` first, since `TakePart` makes no
 * check.
 */
#include "maggots/eating/parts.h"

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "game/roles/decay_object.h"

namespace wrigglet {
namespace {

void StoreEatenParts() {
  GameData::Instance().curBaseDecay->SetItemsEaten(VariableManager::Instance().CurDecayedInx);
}

}  // namespace

bool PartRemains() {
  return GameData::Instance().curDecayInx < std::ssize(CurrentObject()->allDecayParts);
}

int TakePart() {
  int& counter = GameData::Instance().curDecayInx;
  // A counter of 4 hands out part 4 and becomes 5, the number of parts taken.
  const int part = counter++;
  VariableManager::Instance().CurDecayedInx = counter;
  // Reads the count back from `CurDecayedInx`, so it has to follow that assignment.
  StoreEatenParts();
  return part;
}

int AnimalHungerTaps() {
  const VariableManager& player = VariableManager::Instance();
  return player.SavedAnimalHungerTaps.Get().at(player.CurPlayedLevel);
}

int FoodHungerTaps() {
  const VariableManager& player = VariableManager::Instance();
  return player.SavedFruitHungerTaps.Get().at(player.CurFruitsPlayed);
}

}  // namespace wrigglet
