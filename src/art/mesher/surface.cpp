/*
 * Edits triangle surfaces whose points are shared by index. Splits are stored by edge, so both
 * triangles at an edge receive the same new point and no crack opens. Cutting along borders labels
 * every point, then peels off one label after another, from the lowest up, and lets the edge
 * splitter divide the triangles. Thinning separates the labels for the simplifier and joins them
 * again afterwards.
 */
#include "art/mesher/surface.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

#include <meshoptimizer.h>

#include "engine/base/parallel.h"

namespace wrigglet {
namespace {

using Triangle = Surface::Triangle;
using LabelAt = std::function<std::uint32_t(Vec3)>;

// Marks a triangle that has no label yet, or a missing index. Being the largest value, it loses
// every search for the lowest label, so no real label may equal it.
constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

/// Gives `label` to what lies on its side of the border, cutting the triangles that it crosses.
/// Points on the border take the label from beyond it, for the borders that are cut later.
void PeelLabel(Surface& mixed, std::vector<std::uint32_t>& labels, std::uint32_t label,
               const LabelAt& labelAt) {
  constexpr int kHalvings = 6;
  EdgeSplits splits;
  for (const Triangle& triangle : mixed.triangles) {
    if (triangle.label != kNone) continue;
    for (std::size_t i = 0; i < 3; ++i) {
      std::uint32_t in = triangle.corners[i];
      std::uint32_t out = triangle.corners[(i + 1) % 3];
      if (labels[out] == label) std::swap(in, out);
      // Only edges that leave the label are cut, and only once, though two triangles may bring
      // them up.
      if (labels[in] != label || labels[out] == label || splits.contains(EdgeKey(in, out)))
        continue;
      Vec3 near = mixed.points[in];
      Vec3 far = mixed.points[out];
      std::uint32_t beyond = labels[out];
      for (int halving = 0; halving < kHalvings; ++halving) {
        const Vec3 middle = (near + far) / 2.0F;
        const std::uint32_t found = labelAt(middle);
        (found <= label ? near : far) = middle;
        if (found > label) beyond = found;
      }
      splits[EdgeKey(in, out)] = mixed.AddPoint((near + far) / 2.0F);
      // Must follow each added point, as labels and points share their index.
      labels.push_back(beyond);
    }
  }
  SplitEdges(mixed, splits);
  for (Triangle& triangle : mixed.triangles) {
    const auto isIn = [&](std::uint32_t corner) { return labels[corner] == label; };
    // Every edge that left the label has been cut by now, so one corner inside means that the
    // whole triangle lies on this side.
    if (triangle.label == kNone && std::ranges::any_of(triangle.corners, isIn))
      triangle.label = label;
  }
}

}  // namespace

std::uint32_t Surface::AddPoint(Vec3 point) {
  points.push_back(point);
  return static_cast<std::uint32_t>(points.size() - 1);
}

void Surface::Append(const Surface& other) {
  const auto offset = static_cast<std::uint32_t>(points.size());
  points.insert(points.end(), other.points.begin(), other.points.end());
  for (Triangle triangle : other.triangles) {
    for (std::uint32_t& corner : triangle.corners) corner += offset;
    triangles.push_back(triangle);
  }
}

void SplitEdges(Surface& surface, const EdgeSplits& splits) {
  if (splits.empty()) return;
  for (std::size_t t = 0; t < surface.triangles.size();) {
    Triangle& triangle = surface.triangles[t];
    std::size_t edge = 3;
    std::uint32_t middle = 0;
    // Below zero, so that even an edge of length 0 is split when its neighbour is.
    float longest = -1;
    for (std::size_t i = 0; i < 3; ++i) {
      const std::uint32_t a = triangle.corners[i];
      const std::uint32_t b = triangle.corners[(i + 1) % 3];
      const auto split = splits.find(EdgeKey(a, b));
      if (split == splits.end()) continue;
      const float length = glm::distance(surface.points[a], surface.points[b]);
      if (length <= longest) continue;
      longest = length;
      edge = i;
      middle = split->second;
    }
    if (edge == 3) {
      // Move on only when no side is left to split; until then the shortened triangle is looked at
      // again, and its other half waits at the end of the list.
      ++t;
      continue;
    }
    Triangle half = triangle;
    // Splitting a, b, c between a and b at m gives m, b, c here and a, m, c below. Both keep their
    // label and the way they face.
    half.corners[edge] = middle;
    triangle.corners[(edge + 1) % 3] = middle;
    surface.triangles.push_back(half);
  }
}

void CutAlongBorders(Surface& surface, const LabelAt& labelAt) {
  std::vector<std::uint32_t> labels = ParallelMap(surface.points, kLeastPointsAThread, labelAt);

  // Triangles with one label can be set aside: the ends of their sides agree, so no cut ever
  // touches them.
  std::vector<Triangle> plain;
  std::vector<Triangle> mixed;
  for (Triangle triangle : surface.triangles) {
    const std::uint32_t first = labels[triangle.corners[0]];
    const bool isPlain =
        first == labels[triangle.corners[1]] && first == labels[triangle.corners[2]];
    triangle.label = isPlain ? first : kNone;
    (isPlain ? plain : mixed).push_back(triangle);
  }

  surface.triangles = std::move(mixed);
  for (;;) {
    std::uint32_t lowest = kNone;
    for (const Triangle& triangle : surface.triangles) {
      if (triangle.label != kNone) continue;
      for (const std::uint32_t corner : triangle.corners) lowest = std::min(lowest, labels[corner]);
    }
    if (lowest == kNone) break;
    // A triangle with labels 3, 5 and 8 loses the part of 3 first, then that of 5, and the rest
    // becomes 8. New points take only higher labels, so the lowest one rises each time and the
    // loop ends.
    PeelLabel(surface, labels, lowest, labelAt);
  }
  surface.triangles.insert(surface.triangles.end(), plain.begin(), plain.end());
}

void Thin(Surface& surface, int triangles) {
  if (surface.triangles.empty()) return;
  // The simplifier keeps a border where two vertices share a position, so each label gets its own.
  struct Corner {
    Vec3 position;
    std::uint32_t point;
    std::uint32_t label = kNone;
    std::uint32_t twin = kNone;
  };
  std::vector<Corner> corners;
  corners.reserve(surface.points.size());
  for (std::uint32_t i = 0; i < surface.points.size(); ++i)
    corners.push_back({surface.points[i], i});
  std::vector<std::uint32_t> indices;
  for (const Triangle& triangle : surface.triangles) {
    for (std::uint32_t index : triangle.corners) {
      // Twins form a list for each point. Follow it to the corner that has this label or none yet,
      // adding one at the end if needed; a point used by labels 4 and 7 ends up with two corners.
      while (corners[index].label != kNone && corners[index].label != triangle.label) {
        if (corners[index].twin == kNone) {
          corners[index].twin = static_cast<std::uint32_t>(corners.size());
          corners.push_back({corners[index].position, corners[index].point});
        }
        index = corners[index].twin;
      }
      corners[index].label = triangle.label;
      indices.push_back(index);
    }
  }

  constexpr float kAnyError = 1;
  const std::size_t wanted = std::min(indices.size(), 3 * static_cast<std::size_t>(triangles));
  // With so large an error allowed, the number of triangles is the aim, though the result may stay
  // above it. The simplifier picks among existing corners, so every index still leads to a point
  // and a label.
  indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(),
                                  &corners[0].position.x, corners.size(), sizeof(Corner), wanted,
                                  kAnyError, 0, nullptr));

  Surface thin;
  std::vector<std::uint32_t> renumbered(surface.points.size(), kNone);
  for (std::size_t i = 0; i < indices.size(); ++i) {
    const Corner& corner = corners[indices[i]];
    // Numbered by the original point, not by corner, so twins fall together again and the surface
    // is joined across its borders.
    if (renumbered[corner.point] == kNone)
      renumbered[corner.point] = thin.AddPoint(corner.position);
    // One corner can speak for all three, since no edge joins corners of different labels.
    if (i % 3 == 0) thin.triangles.push_back({{}, corner.label});
    thin.triangles.back().corners[i % 3] = renumbered[corner.point];
  }
  surface = std::move(thin);
}

}  // namespace wrigglet
