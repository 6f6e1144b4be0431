// What an image looks like when it has no picture, and how much of it shows.
#pragma once

#include "engine/base/math.h"

namespace wrigglet {

/// A rounded box, smooth at any size. Lengths are in canvas units.
struct BoxShape {
  /// As a `radius`, makes a circle of a square and a pill of anything else.
  static constexpr float kRound = 1e6F;

  float radius = 0;
  /// A border along the inside of the edge.
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
  /// Multiplies the colour at the bottom, which makes a gradient.
  Color shade = kWhite;
  /// When above 0, the box is hollow and its wall this thick.
  float ring = 0;
  /// How far in from the edge it fades, for glows and shadows.
  float softness = 0;
};

enum class FillMethod {
  Horizontal,  ///< From the left.
  Radial,      ///< Clockwise from the top.
};

struct Fill {
  FillMethod method = FillMethod::Horizontal;
  float amount = 1;
};

}  // namespace wrigglet
