// Works out which triangles of a partly eaten solid need drawing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/draw/mesh.h"

namespace wrigglet {

/// Without a GPU a triangle costs nearly as much when it faces away as when it is seen, so such
/// triangles are left out here, as are those wholly below the floor.
class PieceSorter {
 public:
  /// `solid` must outlive it.
  explicit PieceSorter(const PieceMesh& solid);

  /// `sizes` has one entry a piece. `eye` is in the mesh's space: a point (w = 1), or the direction
  /// toward a viewer who is infinitely far away (w = 0). `floor`, also in the mesh's space, gives
  /// a point's height above the floor as its dot product with the point (w = 1); without one,
  /// everything is above it. Returns whether `Whole` has changed.
  bool Sort(std::span<const float> sizes, Vec4 eye, std::optional<Vec4> floor = std::nullopt);

  /// The triangles of the whole pieces that can be seen, as indices into the solid's vertices:
  /// first those wholly above the floor, `AboveFloor` indices, then those that cross it.
  const std::vector<std::uint32_t>& Whole() const { return whole_; }
  std::size_t AboveFloor() const { return aboveFloor_; }
  /// The pieces that are going, each at its present size.
  const Mesh& Shrinking() const { return shrinking_; }

 private:
  void ListWhole();
  void AddFacingEye(PieceMesh::Range range);
  /// The least and the greatest height above the floor of the triangle's corners.
  std::pair<float, float> HeightsOf(std::span<const std::uint32_t, 3> corners) const;
  void AddShrunk(PieceMesh::Range range, Vec3 centre, float size);

  const PieceMesh* solid_;
  /// One a triangle; a point in front of it has a positive dot product.
  std::vector<Vec4> planes_;
  std::vector<bool> isWhole_;
  Vec4 eye_{0};
  std::optional<Vec4> floor_;
  std::vector<std::uint32_t> whole_;
  std::size_t aboveFloor_ = 0;
  std::vector<std::uint32_t> crossing_;
  Mesh shrinking_;
};

}  // namespace wrigglet
