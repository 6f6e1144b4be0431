// How a text looks.
#pragma once

#include "engine/base/math.h"

namespace wrigglet {

enum class Align { Left, Center, Right };

struct TextStyle {
  /// The height of an em in canvas units. A text that would not fit its box is set smaller.
  float size = 48;
  Align align = Align::Center;
  /// Whether lines also break between words; they always break at '\n'.
  bool wrap = false;
  float outline = 0;  ///< In ems, up to 0.17.
  Color outlineColor{0, 0, 0, 1};
  float drop = 0;  ///< How far the outline is drawn out downwards, in ems.

  bool operator==(const TextStyle&) const = default;
};

}  // namespace wrigglet
