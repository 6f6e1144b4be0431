// Finds the surface of a shape as a fine, closed net of triangles.
#pragma once

#include "art/mesher/surface.h"
#include "art/model/shape.h"

namespace wrigglet {

/// `grain` is the size of a triangle; it grows if the shape would take too many samples.
Surface Trace(const Shape& shape, float grain);

}  // namespace wrigglet
