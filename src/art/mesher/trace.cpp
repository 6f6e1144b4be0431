// Surface nets: a point in every grid cell that the surface crosses, and a quad around every grid
// edge that it crosses.
#include "art/mesher/trace.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

#include <glm/ext/vector_int3.hpp>
#include <glm/vector_relational.hpp>

#include "engine/base/parallel.h"

namespace wrigglet {
namespace {

using GridPoint = glm::ivec3;

// The box's volume divided by this gives the smallest grid cell allowed. A box of 2 by 2 by 2
// gives 8 / 2.5e6 = 3.2e-6, whose cube root makes the grain at least 0.0147.
constexpr float kMostSamples = 2.5e6F;
/// The grid is shared out among threads in cubes of this many points a side.
constexpr int kBlockSide = 16;
constexpr std::size_t kLeastBlocksAThread = 4;

// Bit 0 is x, bit 1 is y and bit 2 is z, so corner 5 is (1, 0, 1), and `1 << axis` gives the unit
// step along an axis.
GridPoint CubeCorner(int corner) { return {corner & 1, corner >> 1 & 1, corner >> 2}; }

// Good for one run, which moves the finished surface out. The outermost grid planes never hold a
// negative sample, which closes the net and keeps neighbour lookups within the grid.
class Tracer {
 public:
  Tracer(const Shape& shape, const Bounds& bounds, float grain)
      : shape_(shape),
        grain_(grain),
        // An odd margin keeps flat faces, which lie on the bounds, off the grid's planes.
        origin_(bounds.low - 1.37F * grain),
        size_(GridPoint(bounds.Size() / grain) + 4),
        samples_(Index({0, 0, size_.z}), grain) {}

  Surface Run() {
    const auto longest = static_cast<unsigned>(std::max({size_.x, size_.y, size_.z, kBlockSide}));
    Cells blocks;
    // The side is a power of two, so that halving it meets `kBlockSide` exactly: a longest side of
    // 100 starts at 128, then 64, 32 and 16.
    Sample({0, 0, 0}, static_cast<int>(std::bit_ceil(longest)), kBlockSide, blocks);
    const std::vector<Cells> nearSurface =
        ParallelMap(blocks, kLeastBlocksAThread, [this](GridPoint block) {
          Cells cells;
          SampleEighths(block, kBlockSide, 1, cells);
          return cells;
        });
    // Waits until every block is sampled, because a cell on a block's upper faces reads corners
    // that belong to the next block.
    const auto findCrossings = [this](const Cells& cells) { return CrossingsIn(cells); };
    for (const auto& crossings : ParallelMap(nearSurface, kLeastBlocksAThread, findCrossings)) {
      for (const Crossing& crossing : crossings) {
        points_[Index(crossing.cell)] = surface_.AddPoint(crossing.point);
        crossed_.push_back(crossing.cell);
      }
    }
    // Quads come last, since each looks up the points of neighbouring cells in `points_`.
    for (const GridPoint cell : crossed_) {
      for (int axis = 0; axis < 3; ++axis) AddQuad(cell, axis);
    }
    return std::move(surface_);
  }

 private:
  using Cells = std::vector<GridPoint>;

  struct Crossing {
    GridPoint cell;
    Vec3 point;
  };

  std::size_t Index(GridPoint cell) const {
    // x runs fastest, then y, then z. The wide z factor makes the whole product wide, so a large
    // grid does not overflow an int.
    return static_cast<std::size_t>(cell.x + size_.x * (cell.y + size_.y * std::ptrdiff_t{cell.z}));
  }

  /// Samples a cube of grid points, sparing those that are far from the surface, and lists the
  /// cubes of side `finest` that are near it.
  void Sample(GridPoint low, int side, int finest, Cells& near) {
    // Skips what overhangs the grid, and also its last planes, which keep the positive value they
    // were constructed with.
    if (glm::any(glm::greaterThanEqual(low, size_ - 1))) return;
    const float half = static_cast<float>(side - 1) / 2;
    const float distance = shape_.Distance(origin_ + (Vec3(low) + half) * grain_);
    if (side == 1) {
      samples_[Index(low)] =
          glm::all(glm::greaterThan(low, GridPoint{0})) ? distance : std::abs(distance);
      near.push_back(low);
    } else if (std::abs(distance) < (2 * half + 1.8F) * grain_) {
      // Cells reach one point past the cube, so their farthest corner is 1.73 * (half + 1) grains
      // from the centre. For side 16 that is 14.7, under the limit of 16.8, so a skipped cube
      // holds no crossing. This needs `Distance` not to overstate how far the surface is.
      side == finest ? near.push_back(low) : SampleEighths(low, side, finest, near);
    } else if (distance < 0) {
      // Only the sign matters here. Skipped cubes outside need no filling, as samples start
      // positive.
      FillInside(glm::max(low, 1), glm::min(low + side, size_ - 1));
    }
  }

  void SampleEighths(GridPoint low, int side, int finest, Cells& near) {
    for (int corner = 0; corner < 8; ++corner)
      Sample(low + CubeCorner(corner) * side / 2, side / 2, finest, near);
  }

  void FillInside(GridPoint low, GridPoint high) {
    for (int z = low.z; z < high.z; ++z) {
      for (int y = low.y; y < high.y; ++y) {
        std::fill_n(&samples_[Index({low.x, y, z})], high.x - low.x, -grain_);
      }
    }
  }

  std::vector<Crossing> CrossingsIn(const Cells& cells) const {
    std::vector<Crossing> crossings;
    for (const GridPoint cell : cells) {
      if (const auto point = PointIn(cell)) crossings.push_back({cell, *point});
    }
    return crossings;
  }

  std::optional<Vec3> PointIn(GridPoint cell) const {
    std::array<float, 8> values{};
    int inside = 0;
    for (std::size_t corner = 0; corner < 8; ++corner) {
      values[corner] = samples_[Index(cell + CubeCorner(static_cast<int>(corner)))];
      inside += values[corner] < 0 ? 1 : 0;
    }
    if (inside == 0 || inside == 8) return std::nullopt;
    Vec4 sum{0};
    for (std::size_t a = 0; a < 8; ++a) {
      // Where `a` already has the bit, `b` equals `a` and is skipped below, so each of the 12
      // edges counts once, from its lower end.
      for (const std::size_t b : {a | 1, a | 2, a | 4}) {
        if ((values[a] < 0) == (values[b] < 0)) continue;
        const Vec3 from = CubeCorner(static_cast<int>(a));
        const Vec3 to = CubeCorner(static_cast<int>(b));
        // Values of -1 and 3 put the crossing a quarter of the way along. The fourth component
        // counts the crossings for the average.
        sum += Vec4{glm::mix(from, to, values[a] / (values[a] - values[b])), 1};
      }
    }
    return origin_ + (Vec3(cell) + Vec3{sum} / sum.w) * grain_;
  }

  void AddQuad(GridPoint cell, int axis) {
    const GridPoint along = CubeCorner(1 << axis);
    const bool leaves = samples_[Index(cell)] < 0;
    // This also stops edges in the planes at 0, where both samples are at least 0, before `cell -
    // u` or `cell - v` could leave the grid.
    if (leaves == (samples_[Index(cell + along)] < 0)) return;
    const GridPoint u = CubeCorner(1 << (axis + 1) % 3);
    const GridPoint v = CubeCorner(1 << (axis + 2) % 3);
    std::array<std::uint32_t, 4> quad{};
    std::size_t count = 0;
    for (const GridPoint around : {cell, cell - u, cell - u - v, cell - v}) {
      const auto point = points_.find(Index(around));
      if (point == points_.end()) return;
      quad[count++] = point->second;
    }
    // The cells run counterclockwise seen from the positive end of the axis, which is right when
    // the edge leaves the shape. Swapping two opposite corners turns the quad round.
    if (!leaves) std::swap(quad[1], quad[3]);
    surface_.triangles.push_back({{quad[0], quad[1], quad[2]}});
    surface_.triangles.push_back({{quad[0], quad[2], quad[3]}});
  }

  const Shape& shape_;
  float grain_;
  Vec3 origin_;
  GridPoint size_;
  // Declared after `size_` because its initializer calls `Index`, which reads `size_`.
  std::vector<float> samples_;
  Cells crossed_;
  std::unordered_map<std::size_t, std::uint32_t> points_;
  Surface surface_;
};

}  // namespace

Surface Trace(const Shape& shape, float grain) {
  const Bounds bounds = shape.Box();
  const Vec3 size = bounds.Size();
  return Tracer(shape, bounds, std::max(grain, std::cbrt(size.x * size.y * size.z / kMostSamples)))
      .Run();
}

}  // namespace wrigglet
