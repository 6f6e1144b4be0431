// The first step of the game scene's set-up: takes over the remote values, and puts the levels in
// the order in which they are played.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "core/level_object.h"
#include "core/state/legacy_save.h"
#include "core/stored.h"
#include "engine/world/component.h"
#include "engine/world/event.h"

namespace wrigglet {

/// For each place in the play order, the level's place in the scene order.
struct PlayOrder {
  std::vector<std::size_t> sceneIndexes;

  /// Rearranges a list that has one entry for each level, in scene order.
  template <class Entry>
  void Apply(std::vector<Entry>& list) const {
    std::vector<Entry> arranged;
    for (const std::size_t index : sceneIndexes) arranged.push_back(std::move(list.at(index)));
    list = std::move(arranged);
  }
};

class DataSaveLoadController : public Component {
 public:
  /// Raised once `GameData`'s lists are in play order. Whoever keeps a list by level (`UIData`, the
  /// map, the food tiles) connects here, applies the order and renumbers its tiles. The food order
  /// may leave foods out.
  Event<const PlayOrder&> AnimalsOrdered;
  Event<const PlayOrder&> FoodsOrdered;
  /// The last step of `Setup`. The game scene connects it to `AudioController::PlayMusic`.
  Event<> MusicDue;

  /// What the legacy save file held, if there is one. Play does not depend on it.
  PlayerDetails player;
  /// The parts eaten of each animal, as early versions stored them.
  Stored<std::vector<int>> ItemsEaten{"ItemsEaten", std::vector<int>()};

  void Setup();
  /// Overwrites the stored copies of remote values, then calls `SetPlayableList`.
  void SetRcData();
  void SetPlayableList();

  /// Whether the game has a food of this name, and its object.
  static bool CheckExist(std::string_view name);
  static Ref<LevelObject> GetFruit(std::string_view name);

  /// Writes `player` to the legacy file.
  void SaveData() const;
  /// Copies `player` into the store and the stored eaten counts into the animals, each only once.
  void SetPlayerPrefsData() const;

 private:
  void LoadLegacyFile();
  void OrderAnimals();
  void OrderFoods();
};

}  // namespace wrigglet
