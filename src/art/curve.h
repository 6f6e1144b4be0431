// The short curves along which maggots crawl and flies fly. Each runs from its first point at
// t = 0 to its last at t = 1, and t is clamped to that range.
#pragma once

#include <span>

#include "engine/base/math.h"

namespace wrigglet {

inline Vec3 CalculatePath(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
  t = glm::clamp(t, 0.0F, 1.0F);
  const float u = 1 - t;
  return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

inline Vec3 CalculatePath4(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
  t = glm::clamp(t, 0.0F, 1.0F);
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

/// The middle point weighs 4 where a Bézier curve has 6, so the curve sags toward the origin.
inline Vec3 CalculatePath5(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4) {
  t = glm::clamp(t, 0.0F, 1.0F);
  const float u = 1 - t;
  return u * u * u * u * p0 + 4 * u * u * u * t * p1 + 4 * u * u * t * t * p2 +
         4 * u * t * t * t * p3 + t * t * t * t * p4;
}

/// The curve that fits the number of points: at least three, of which the first five count.
inline Vec3 CurvePoint(float t, std::span<const Vec3> p) {
  if (p.size() == 3) return CalculatePath(t, p[0], p[1], p[2]);
  if (p.size() == 4) return CalculatePath4(t, p[0], p[1], p[2], p[3]);
  return CalculatePath5(t, p[0], p[1], p[2], p[3], p[4]);
}

}  // namespace wrigglet
