// An aid for editing routes: draws the curve of the path at its node, whose points are the children
// "Point1" to "Point5", by the formulas that the walkers use.
#pragma once

#include "engine/world/node.h"

namespace wrigglet {

class JIgSawLineRenderer : public Component {
 public:
  int totalPoints = 40;
  Color color = kWhite;

  /// Call it whenever the points have changed.
  void Redraw();
};

}  // namespace wrigglet
