#include "engine/draw/paint/outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace wrigglet {
namespace {

constexpr int kSide = Outline::kSide;
/// Room for the blur to fade out in, as a share of the solid's length.
constexpr float kMargin = 0.1F;
constexpr std::array kBlurWeights{1.F / 28, 3.F / 28, 6.F / 28, 8.F / 28,
                                  6.F / 28, 3.F / 28, 1.F / 28};
/// Cells that a cell's colour reaches on either side, each way of the blur.
constexpr int kBlurReach = kBlurWeights.size() / 2;

using Grid = std::array<float, static_cast<std::size_t>(kSide) * kSide>;

/// Turning the grid as well lets two calls blur it both ways.
Grid BlurRowsIntoColumns(const Grid& grid) {
  Grid blurred{};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      for (int from = std::max(x - kBlurReach, 0); from <= std::min(x + kBlurReach, kSide - 1);
           ++from) {
        blurred[x * kSide + y] += grid[y * kSide + from] * kBlurWeights[from - x + kBlurReach];
      }
    }
  }
  return blurred;
}

}  // namespace

/// A square, so that the blur is as wide one way as the other.
Bounds Outline::AreaAround(const Bounds& box) {
  const Vec3 half = box.HalfSize();
  const float reach = std::max(half.x, half.z) * (1 + 2 * kMargin);
  const Vec3 corner{reach, half.y, reach};
  return {box.Centre() - corner, box.Centre() + corner};
}

Bounds Outline::Touched(const Bounds& area, const Bounds& part) {
  // Both blurs reach as far, and smoothing the picture and the cell that a corner falls in take
  // one cell more each.
  constexpr int kCellsAround = kBlurReach + 2;
  const float cell = (area.high.x - area.low.x) / kSide;
  const Vec3 around{cell * kCellsAround, 0, cell * kCellsAround};
  Bounds touched{glm::max(part.low - around, area.low), glm::min(part.high + around, area.high)};
  touched.low.y = area.low.y;
  touched.high.y = area.high.y;
  return touched;
}

Outline::Outline(const Mesh& mesh) : area_(AreaAround(Bounds(mesh))) {
  parts_.push_back(CellsUnder(mesh, {{0, static_cast<std::uint32_t>(mesh.indices.size())}}));
}

Outline::Outline(const PieceMesh& solid) : area_(AreaAround(Bounds(solid.mesh))) {
  for (const PieceMesh::Piece& piece : solid.pieces) {
    parts_.push_back(CellsUnder(solid.mesh, {piece.skin, piece.inside}));
  }
}

Outline::Cells Outline::CellsUnder(const Mesh& mesh,
                                   std::initializer_list<PieceMesh::Range> ranges) const {
  const float cellsPerUnit = kSide / (area_.high.x - area_.low.x);
  const auto corner = [&](std::uint32_t at) {
    const Vec3 point = (mesh.vertices[mesh.indices[at]].position - area_.low) * cellsPerUnit;
    return Vec2(point.x, point.z);
  };
  Cells cells;
  std::array<bool, Grid{}.size()> covered{};
  const auto cover = [&](Vec2 point) {
    const int cell = static_cast<int>(point.y) * kSide + static_cast<int>(point.x);
    if (!std::exchange(covered[cell], true)) cells.push_back(static_cast<std::uint16_t>(cell));
  };
  for (const PieceMesh::Range range : ranges) {
    for (std::uint32_t at = range.first; at < range.first + range.count; at += 3) {
      const Vec2 start = corner(at);
      const Vec2 toB = corner(at + 1) - start;
      const Vec2 toC = corner(at + 2) - start;
      const int steps = 1 + static_cast<int>(std::max(glm::length(toB), glm::length(toC)));
      for (int b = 0; b <= steps; ++b) {
        for (int c = 0; b + c <= steps; ++c) {
          cover(start + (toB * static_cast<float>(b) + toC * static_cast<float>(c)) /
                            static_cast<float>(steps));
        }
      }
    }
  }
  return cells;
}

Pixels Outline::Paint(std::span<const float> partSizes) const {
  Grid grid{};
  for (std::size_t part = 0; part < parts_.size(); ++part) {
    if (partSizes[part] <= 0) continue;
    for (const std::uint16_t cell : parts_[part]) grid[cell] = 1;
  }
  grid = BlurRowsIntoColumns(BlurRowsIntoColumns(grid));
  Pixels pixels = Pixels::Blank(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) pixels.Set(x, y, Color(grid[y * kSide + x]));
  }
  return pixels;
}

}  // namespace wrigglet
