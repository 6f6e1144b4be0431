// A level's place on the animal map or the food map.
#pragma once

#include <vector>

#include "engine/world/component.h"

namespace wrigglet {

class LevelObject;

class MapTile : public Component {
 public:
  /// The level's place in the play order.
  int index = 0;
  /// Decorations shown while the level is unfinished, and once it is finished.
  std::vector<Ref<Node>> levelStartObjects;
  std::vector<Ref<Node>> levelCompletedObjects;
  /// Marks a level that can be played.
  Ref<Node> rippleEffect;
  /// Marks a locked level. Tapping one unlocks it at once, so it never shows a reward icon.
  Ref<Node> vipIcon;

  void ShowProgressOf(const LevelObject& level) const;
};

}  // namespace wrigglet
