// Draws a line through points in the world, such as the arc of a throw.
#pragma once

#include <vector>

#include "engine/draw/drawable.h"

namespace wrigglet {

class LineRenderer : public Drawable {
 public:
  /// In world space.
  std::vector<Vec3> points;
  float width = 0.02F;
  Color color = kWhite;
  /// A dot on each point, and nothing between them.
  bool dotted = false;

  void AddTo(DrawList& list) const override;

 private:
  void AddDots(DrawList& list) const;
  void AddSegments(DrawList& list) const;
};

}  // namespace wrigglet
