// A level's place on the animal map or the food map.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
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

  /// Enters its level, if that can be played.
  virtual void Tap() const = 0;
  /// The scene connects this to a press on the tile. It becomes a tap when the pointer is lifted,
  /// unless it has turned into a drag: the map can be scrolled from anywhere.
  void Press();

 private:
  void Update() override;
  void OnDisable() override { pressedAt_.reset(); }

  std::optional<Vec2> pressedAt_;
};

}  // namespace wrigglet
