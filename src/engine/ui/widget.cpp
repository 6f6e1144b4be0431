/*
 * Tests a point in the rectangle's own space, so rotation and scale count; the edges belong to it.
 */
#include "engine/ui/widget.h"

#include <cmath>

namespace wrigglet {

bool Appearance::Contains(Vec2 canvasPoint) const {
  if (place.scale.x == 0 || place.scale.y == 0) return false;
  const Vec3 local = place.Unapply({canvasPoint, place.position.z});
  return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

}  // namespace wrigglet
