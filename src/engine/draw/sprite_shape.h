// The simple shapes that decals and particles are made of.
#pragma once

#include "engine/base/math.h"
#include "engine/draw/pixels.h"

namespace wrigglet {

enum class SpriteShape {
  Square,
  Disc,
  /// Fades out toward its rim.
  Glow,
  Ring,
  /// A dark burrow inside a lip of earth, which takes the colour.
  Hole,
  /// A little cloud.
  Puff,
  /// A four-pointed star.
  Sparkle,
  /// Points up, or on the ground along the node's +z.
  Arrow,
};

/// Every shape in white, side by side in square cells.
Pixels PaintSpriteSheet();

/// Where on the sheet a point of a shape lies; `point` runs from -1 to 1, with y up.
Vec2 SpriteSheetPoint(SpriteShape shape, Vec2 point);

}  // namespace wrigglet
