// Triangles on their way to becoming a mesh. Corners are shared and each triangle carries a label,
// so that it can be cut along a colour border without opening a crack.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"

namespace wrigglet {

/// Fewer points than this are not worth a thread of their own.
inline constexpr std::size_t kLeastPointsAThread = 400;

struct Surface {
  struct Triangle {
    std::array<std::uint32_t, 3> corners;
    std::uint32_t label = 0;
  };

  std::vector<Vec3> points;
  std::vector<Triangle> triangles;

  std::uint32_t AddPoint(Vec3 point);
  void Append(const Surface& other);
};

/// The same whichever end comes first.
inline std::uint64_t EdgeKey(std::uint64_t a, std::uint64_t b) {
  return a < b ? a << 32 | b : b << 32 | a;
}

/// For an `EdgeKey`, the point at which that edge is to be split.
using EdgeSplits = std::unordered_map<std::uint64_t, std::uint32_t>;

void SplitEdges(Surface& surface, const EdgeSplits& splits);

/// Cuts the triangles wherever `labelAt` changes, and gives each the label of its side.
void CutAlongBorders(Surface& surface, const std::function<std::uint32_t(Vec3)>& labelAt);

/// Thins toward a number of triangles, keeping the borders between labels.
void Thin(Surface& surface, int triangles);

}  // namespace wrigglet
