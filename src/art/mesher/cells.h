// Space divided among the pieces' centres: a cell is everything that is nearest to its centre.
#pragma once

#include <cstddef>
#include <vector>

#include <glm/ext/vector_double3.hpp>

#include "art/model/shape.h"

namespace wrigglet {

/// Cutting is done in doubles, so that two cells agree on a shared corner once it is a float.
using FinePoint = glm::dvec3;

/// A convex polygon. Each corner names the wall on which the edge that leaves it lies, if any.
struct Polygon {
  static constexpr int kNoWall = -1;
  struct Corner {
    FinePoint point;
    int wall = kNoWall;
  };

  std::vector<Corner> corners;
};

struct Wall {
  static constexpr int kNobody = -1;

  /// Points out of the cell.
  FinePoint normal;
  double offset = 0;
  /// The cell beyond it.
  int neighbour = kNobody;
  /// Wound like a triangle of a mesh.
  Polygon outline;

  double Height(FinePoint point) const { return glm::dot(normal, point) - offset; }
};

using Cell = std::vector<Wall>;

/// The cell of each centre, within `bounds`.
std::vector<Cell> DivideSpace(const std::vector<Vec3>& centres, const Bounds& bounds);

/// The part of `polygon` that lies in `cell`; it has no corners if there is none.
Polygon Clip(Polygon polygon, const Cell& cell);

std::size_t NearestCentre(const std::vector<Vec3>& centres, Vec3 point);

}  // namespace wrigglet
