/*
 * Splits a solid's triangles into two lists: indices into its own mesh for whole pieces, and
 * freshly scaled vertices for shrinking ones. The first is kept between calls until the eye, the
 * floor or the set of whole pieces changes; the second is built anew by every sort. Both drop what
 * faces away, using planes worked out once.
 */
#include "engine/draw/paint/piece_sorter.h"

#include <algorithm>
#include <limits>

namespace wrigglet {
namespace {

/// The shader works a point's height out in its own way, so a triangle that only touches the
/// floor is counted as crossing it.
constexpr float kFloorSlack = 1e-4F;

}  // namespace

// Planes are stored in index order, so triangle `at / 3` finds its own, provided that each piece's
// range starts at a multiple of 3. They are not normalised, as only the sign of the dot product is
// used.
PieceSorter::PieceSorter(const PieceMesh& solid) : solid_(&solid), isWhole_(solid.pieces.size()) {
  const Mesh& mesh = solid.mesh;
  const auto corner = [&](std::size_t at) { return mesh.vertices[mesh.indices[at]].position; };
  planes_.reserve(mesh.indices.size() / 3);
  for (std::size_t at = 0; at + 2 < mesh.indices.size(); at += 3) {
    const Vec3 normal = glm::cross(corner(at + 1) - corner(at), corner(at + 2) - corner(at));
    planes_.emplace_back(normal, -glm::dot(normal, corner(at)));
  }
}

// The result says nothing of the shrinking pieces: going from 0.5 to 0.4 returns false, though
// their vertices differ. `sizes` may not be longer than the solid's pieces.
bool PieceSorter::Sort(std::span<const float> sizes, Vec4 eye, std::optional<Vec4> floor) {
  bool changed = eye != eye_ || floor != floor_;
  eye_ = eye;
  floor_ = floor;
  shrinking_.vertices.clear();
  shrinking_.indices.clear();
  for (std::size_t index = 0; index < sizes.size(); ++index) {
    const float size = sizes[index];
    const bool whole = size == 1;
    changed = changed || whole != isWhole_[index];
    isWhole_[index] = whole;
    if (!whole && size > 0) {
      const PieceMesh::Piece& piece = solid_->pieces[index];
      AddShrunk(piece.skin, piece.centre, size);
      AddShrunk(piece.inside, piece.centre, size);
    }
  }
  if (changed) ListWhole();
  return changed;
}

void PieceSorter::ListWhole() {
  const auto isWhole = [&](std::size_t index) -> bool { return isWhole_[index]; };
  whole_.clear();
  crossing_.clear();
  for (std::size_t index = 0; index < isWhole_.size(); ++index) {
    if (!isWhole(index)) continue;
    const PieceMesh::Piece& piece = solid_->pieces[index];
    AddFacingEye(piece.skin);
    // Inside faces are hidden while all neighbours are whole; once one begins to shrink, they show
    // through the gap.
    if (!std::ranges::all_of(piece.neighbours, isWhole)) AddFacingEye(piece.inside);
  }
  // Must be read before the crossing triangles are appended, as it marks where they start.
  aboveFloor_ = whole_.size();
  whole_.insert(whole_.end(), crossing_.begin(), crossing_.end());
}

void PieceSorter::AddFacingEye(PieceMesh::Range range) {
  const auto indices = std::span(solid_->mesh.indices);
  for (std::uint32_t at = range.first; at < range.first + range.count; at += 3) {
    if (glm::dot(planes_[at / 3], eye_) < 0) continue;
    const auto corners = indices.subspan(at).first<3>();
    const auto [lowest, highest] = HeightsOf(corners);
    // Wholly below the floor, it would be cut away entirely.
    if (highest < -kFloorSlack) continue;
    // With corners at heights 0, 1 and 1 the lowest is under the slack, so the triangle counts as
    // crossing.
    std::vector<std::uint32_t>& into = lowest >= kFloorSlack ? whole_ : crossing_;
    into.insert(into.end(), corners.begin(), corners.end());
  }
}

// Moving the eye instead of the planes lets them be reused. With the centre at 2, the eye at 10
// and size 0.5, it becomes 9 with w = 0.5, which is the point 18: 16 from the centre instead of 8.
// A direction, with w = 0, stays as it is. The floor is not considered here.
void PieceSorter::AddShrunk(PieceMesh::Range range, Vec3 centre, float size) {
  const Mesh& mesh = solid_->mesh;
  // The piece looks as the whole one would to an eye that is as much farther from its centre.
  const Vec4 eye{Vec3(eye_) + centre * eye_.w * (size - 1), eye_.w * size};
  for (std::uint32_t at = range.first; at < range.first + range.count; at += 3) {
    if (glm::dot(planes_[at / 3], eye) < 0) continue;
    for (const std::uint32_t index : std::span(mesh.indices).subspan(at, 3)) {
      Vertex vertex = mesh.vertices[index];
      vertex.position = glm::mix(centre, vertex.position, size);
      // Corners are not shared between triangles, so each index is simply the next vertex's place
      // and has to be taken before that vertex is added.
      shrinking_.indices.push_back(static_cast<std::uint32_t>(shrinking_.vertices.size()));
      shrinking_.vertices.push_back(vertex);
    }
  }
}

std::pair<float, float> PieceSorter::HeightsOf(std::span<const std::uint32_t, 3> corners) const {
  // The greatest float passes both floor tests, so without a floor nothing is cut or listed as
  // crossing.
  if (!floor_) return {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  const auto height = [&](std::uint32_t corner) {
    return glm::dot(*floor_, Vec4(solid_->mesh.vertices[corner].position, 1));
  };
  const auto [lowest, highest] =
      std::ranges::minmax({height(corners[0]), height(corners[1]), height(corners[2])});
  return {lowest, highest};
}

}  // namespace wrigglet
