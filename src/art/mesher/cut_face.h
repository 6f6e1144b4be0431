// The face that a piece shows where it met a neighbour: the part of their wall that lies in the
// body.
#pragma once

#include <vector>

#include "art/mesher/cells.h"
#include "art/mesher/surface.h"

namespace wrigglet {

/// A stretch of the line along which the skin meets a wall, with the body on its left.
struct RimEdge {
  FinePoint from;
  FinePoint to;
};

/// Adds triangles that meet the skin exactly along `rim`. Where there is room they bulge a little.
void AddCutFace(Surface& surface, const Wall& wall, std::vector<RimEdge> rim, const Shape& body);

}  // namespace wrigglet
