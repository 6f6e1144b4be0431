// A world with the default tunable values and every level listed, but nothing above core.
#pragma once

#include <string>

#include "core/config/remote_config.h"
#include "core/game_data.h"
#include "core/variable_manager.h"
#include "support/test_world.h"

namespace wrigglet {

/// Keeps its progress in memory.
struct FakeLevel : LevelObject {
  int eaten = 0;
  bool unlocked = false;
  // Starts as true, so a test that finds false knows that the code under test wrote it, and one
  // that finds true may have found a level that was passed over.
  bool hasRV = true;

  int ItemsEaten() const override { return eaten; }
  void SetItemsEaten(int parts) override { eaten = parts; }
  bool IsUnlocked() const override { return unlocked; }
  void SetIsUnlocked(bool isUnlocked) override { unlocked = isUnlocked; }
  bool HasRV() const override { return hasRV; }
  void SetHasRV(bool value) override { hasRV = value; }
};

// Fills the level lists and the name lists side by side in scene order, so that one index means
// the same level in both. Tests of reordering rely on this.
class CoreWorld : public testing::Test {
 protected:
  static constexpr int kParts = 100;

  CoreWorld() {
    UseDefaultRemoteConfig();
    for (const AnimalType kind : kAnimalsInSceneOrder) {
      AddLevel(data.baseDecayObjHandler).animalType = kind;
      data.allAnimalNames.emplace_back(NameOf(kind));
    }
    for (const FruitType kind : kFoodsInSceneOrder) {
      AddLevel(data.fruitDecayObjHandler).fruitType = kind;
      data.allFruitNames.emplace_back(NameOf(kind));
    }
  }

  // Returns the level so that the caller can set its kind; the list holds only a reference to it,
  // and the world's node owns it.
  LevelObject& AddLevel(std::vector<Ref<LevelObject>>& list) {
    FakeLevel& level = world.AddNode().Add<FakeLevel>();
    level.partsCount = kParts;
    list.emplace_back(level);
    return level;
  }

  // Must stay the first member: the store below is fetched from it during construction, and
  // members are destroyed in reverse order.
  TestWorld world;
  StoredSettings& store = world->Service<StoredSettings>();
  Constant& constant = Constant::Get();
  GameData& data = GameData::Instance();
  VariableManager& player = VariableManager::Instance();
};

}  // namespace wrigglet
