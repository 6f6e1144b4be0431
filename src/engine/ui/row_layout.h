// Keeps its node's active children side by side in sibling order, centred on the node.
#pragma once

#include "engine/world/component.h"

namespace wrigglet {

/// Children without a `RectTransform` are left alone.
class RowLayout : public Component {
 public:
  float spacing = 0;

  /// Happens late in every frame; call it to read the new positions at once.
  void Arrange();

 protected:
  void LateUpdate() override { Arrange(); }
};

}  // namespace wrigglet
