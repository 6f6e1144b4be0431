// The curves that creatures move by. Each repeats once a turn.
#pragma once

#include <cmath>

#include "engine/base/math.h"

namespace wrigglet {

inline float Wave(float turns) { return std::sin(2 * kPi * turns); }
/// From 0 up to 1 and back.
inline float Swell(float turns) { return 0.5F - 0.5F * std::cos(2 * kPi * turns); }
/// Like a bouncing ball: on the ground at each whole turn.
inline float Bounce(float turns) { return std::abs(std::sin(kPi * turns)); }

}  // namespace wrigglet
