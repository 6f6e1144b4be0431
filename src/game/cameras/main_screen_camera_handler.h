// Scrolls the animal map while the player drags or turns the wheel. The first environment fits on
// the screen, so the map stays put until a second one is open.
#pragma once

#include <optional>

#include "engine/world/component.h"

namespace wrigglet {

class MainScreenCameraHandler : public Component {
 public:
  /// World units for a drag over the screen's height. When it is negative the map follows the
  /// finger.
  float scrollSpeed = 0;
  Ref<Node> camParent;
  /// The bounds of the rig's z.
  float panDownX = 0;
  float panUpX = 0;

  /// Puts the rig as near to that z as the player could.
  void ScrollTo(float z) const;

 private:
  void Update() override;
  void OnDisable() override { prevPos.reset(); }
  void ScrollBy(float distance) const;

  /// The pointer's y in the last frame of the drag.
  std::optional<float> prevPos;
};

}  // namespace wrigglet
