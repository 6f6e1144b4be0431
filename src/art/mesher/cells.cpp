/*
 * Divides a box among centres by cutting. The box is built once as a cell of six walls; each
 * centre then trims its own copy with the plane halfway to each other centre, nearest first, until
 * the rest are too far off to matter. Each wall carries its outline, which is clipped by the walls
 * already there and later by those that follow.
 */
#include "art/mesher/cells.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/parallel.h"

namespace wrigglet {
namespace {

bool Crosses(const Polygon& polygon, const Wall& wall) {
  return std::ranges::any_of(polygon.corners, [&](const Polygon::Corner& corner) {
    // Heights above zero are outside the wall, so a polygon that merely touches the plane is left
    // whole.
    return wall.Height(corner.point) > 0;
  });
}

void ClipByWall(Polygon& polygon, const Wall& wall, int index) {
  if (!Crosses(polygon, wall)) return;
  std::vector<Polygon::Corner> kept;
  // A cut takes at least one corner off a convex polygon and adds at most two, so room for one
  // more is enough.
  kept.reserve(polygon.corners.size() + 1);
  for (std::size_t i = 0; i < polygon.corners.size(); ++i) {
    const Polygon::Corner& corner = polygon.corners[i];
    const FinePoint next = polygon.corners[(i + 1) % polygon.corners.size()].point;
    const double here = wall.Height(corner.point);
    const double there = wall.Height(next);
    if (here <= 0) kept.push_back(corner);
    if ((here <= 0) == (there <= 0)) continue;
    // With heights of -1 here and 3 there, the share is -1 / -4, a quarter of the way to the next
    // corner. Going out, the new corner begins the edge along the cut and takes `index`; coming
    // back in, it begins the rest of the old edge and keeps that edge's wall.
    kept.push_back(
        {glm::mix(corner.point, next, here / (here - there)), here <= 0 ? index : corner.wall});
  }
  polygon.corners = std::move(kept);
}

/// Cuts `cell` down to the inner side of `wall`. `reach` exceeds the size of any wall.
void AddWall(Cell& cell, Wall wall, double reach) {
  // The helper axis must not be parallel to the normal, or the cross product would vanish.
  const FinePoint other = std::abs(wall.normal.x) < 0.5 ? FinePoint{1, 0, 0} : FinePoint{0, 1, 0};
  const FinePoint u = glm::normalize(glm::cross(wall.normal, other)) * reach;
  const FinePoint v = glm::cross(wall.normal, u);
  const FinePoint foot = wall.normal * wall.offset;
  // The wall starts as a square far larger than the cell, centred on the plane's point nearest the
  // origin, and the walls already there cut it to size.
  wall.outline = Clip({{{foot + u}, {foot + v}, {foot - u}, {foot - v}}}, cell);
  // A plane that only grazes a corner of the cell is no wall of it.
  if (wall.outline.corners.empty()) return;
  for (Wall& old : cell) ClipByWall(old.outline, wall, Polygon::kNoWall);
  // Walls that the new one cuts off entirely no longer bound the cell.
  std::erase_if(cell, [](const Wall& old) { return old.outline.corners.empty(); });
  cell.push_back(std::move(wall));
}

double Radius(const Cell& cell, FinePoint centre) {
  double radius = 0;
  for (const Wall& wall : cell) {
    for (const Polygon::Corner& corner : wall.outline.corners) {
      radius = std::max(radius, glm::distance(corner.point, centre));
    }
  }
  return radius;
}

Cell CarveCell(Cell cell, const std::vector<Vec3>& centres, std::size_t own, double reach) {
  const FinePoint centre = centres[own];
  std::vector<std::pair<double, std::size_t>> others;
  for (std::size_t i = 0; i < centres.size(); ++i) {
    if (i != own) others.emplace_back(glm::distance(centre, FinePoint{centres[i]}), i);
  }
  std::ranges::sort(others);
  double radius = reach;
  for (const auto& [distance, index] : others) {
    // No corner lies farther out than the radius, and the plane lies half the distance away. With
    // a radius of 3, a centre at distance 7 has its plane at 3.5 and cannot cut; the list is
    // sorted, so neither can the rest.
    if (distance > 2 * radius) break;
    const FinePoint normal = (FinePoint{centres[index]} - centre) / distance;
    // With this centre at x = 1 and the other at x = 5, the offset is 1 + 4 / 2 = 3, the midpoint.
    // The centres must differ, as their distance is a divisor.
    const Wall wall{normal, glm::dot(normal, centre) + distance / 2, static_cast<int>(index)};
    if (std::ranges::none_of(cell, [&](const Wall& old) { return Crosses(old.outline, wall); }))
      continue;
    AddWall(cell, wall, reach);
    radius = Radius(cell, centre);
  }
  return cell;
}

}  // namespace

std::vector<Cell> DivideSpace(const std::vector<Vec3>& centres, const Bounds& bounds) {
  const double reach = 4 * (glm::length(bounds.low) + glm::length(bounds.high));
  Cell box;
  for (int axis = 0; axis < 3; ++axis) {
    FinePoint normal{0};
    normal[axis] = 1;
    AddWall(box, {normal, bounds.high[axis]}, reach);
    // The normal is reversed on the low side, so the offset is too: a low of -2 gives an offset of
    // 2. The box's walls keep kNobody as their neighbour.
    AddWall(box, {-normal, -bounds.low[axis]}, reach);
  }
  constexpr std::size_t kLeastShare = 16;
  std::vector<Cell> cells(centres.size());
  // Each call writes only its own cell and reads the shared box and centres, so the calls need no
  // lock.
  ParallelFor(centres.size(), kLeastShare,
              [&](std::size_t i) { cells[i] = CarveCell(box, centres, i, reach); });
  return cells;
}

Polygon Clip(Polygon polygon, const Cell& cell) {
  for (std::size_t i = 0; i < cell.size(); ++i) ClipByWall(polygon, cell[i], static_cast<int>(i));
  return polygon;
}

std::size_t NearestCentre(const std::vector<Vec3>& centres, Vec3 point) {
  std::size_t nearest = 0;
  double least = std::numeric_limits<double>::max();
  for (std::size_t i = 0; i < centres.size(); ++i) {
    const FinePoint gap = FinePoint{centres[i]} - FinePoint{point};
    // Of equally near centres the first wins; with no centres at all the result is 0.
    if (glm::dot(gap, gap) >= least) continue;
    least = glm::dot(gap, gap);
    nearest = i;
  }
  return nearest;
}

}  // namespace wrigglet
