// A level's carcass or food, as the floors below `maggots/` know it: its kind and its progress.
#pragma once

#include <string_view>

#include "core/kinds.h"
#include "engine/world/component.h"

namespace wrigglet {

/// Progress is stored by kind, so the object being played and the kind's entry in `GameData`'s
/// lists give the same answers.
class LevelObject : public Component {
 public:
  AnimalType animalType = AnimalType::None;
  FruitType fruitType = FruitType::None;
  /// The number of parts that finishes the level.
  int partsCount = 0;

  bool IsFood() const { return fruitType != FruitType::None; }
  /// What the object's stored keys begin with.
  std::string_view KindName() const { return IsFood() ? NameOf(fruitType) : NameOf(animalType); }

  /// The parts handed out so far. Storing the last one ends the level.
  virtual int ItemsEaten() const = 0;
  virtual void SetItemsEaten(int parts) = 0;
  bool IsFinished() const { return ItemsEaten() >= partsCount; }

  virtual bool IsUnlocked() const = 0;
  virtual void SetIsUnlocked(bool isUnlocked) = 0;

  /// Whether unlocking the level takes a rewarded offer.
  virtual bool HasRV() const = 0;
  virtual void SetHasRV(bool hasRV) = 0;
};

}  // namespace wrigglet
