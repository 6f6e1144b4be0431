#include "engine/draw/paint/piece_sorter.h"

#include <algorithm>

namespace wrigglet {

PieceSorter::PieceSorter(const PieceMesh& solid) : solid_(&solid), isWhole_(solid.pieces.size()) {
  const Mesh& mesh = solid.mesh;
  const auto corner = [&](std::size_t at) { return mesh.vertices[mesh.indices[at]].position; };
  planes_.reserve(mesh.indices.size() / 3);
  for (std::size_t at = 0; at + 2 < mesh.indices.size(); at += 3) {
    const Vec3 normal = glm::cross(corner(at + 1) - corner(at), corner(at + 2) - corner(at));
    planes_.emplace_back(normal, -glm::dot(normal, corner(at)));
  }
}

bool PieceSorter::Sort(std::span<const float> sizes, Vec4 eye) {
  bool changed = eye != eye_;
  eye_ = eye;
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
  for (std::size_t index = 0; index < isWhole_.size(); ++index) {
    if (!isWhole(index)) continue;
    const PieceMesh::Piece& piece = solid_->pieces[index];
    AddFacingEye(piece.skin);
    if (!std::ranges::all_of(piece.neighbours, isWhole)) AddFacingEye(piece.inside);
  }
}

void PieceSorter::AddFacingEye(PieceMesh::Range range) {
  const auto indices = std::span(solid_->mesh.indices);
  for (std::uint32_t at = range.first; at < range.first + range.count; at += 3) {
    if (glm::dot(planes_[at / 3], eye_) >= 0) {
      whole_.insert(whole_.end(), {indices[at], indices[at + 1], indices[at + 2]});
    }
  }
}

void PieceSorter::AddShrunk(PieceMesh::Range range, Vec3 centre, float size) {
  const Mesh& mesh = solid_->mesh;
  // The piece looks as the whole one would to an eye that is as much farther from its centre.
  const Vec4 eye{Vec3(eye_) + centre * eye_.w * (size - 1), eye_.w * size};
  for (std::uint32_t at = range.first; at < range.first + range.count; at += 3) {
    if (glm::dot(planes_[at / 3], eye) < 0) continue;
    for (const std::uint32_t index : std::span(mesh.indices).subspan(at, 3)) {
      Vertex vertex = mesh.vertices[index];
      vertex.position = glm::mix(centre, vertex.position, size);
      shrinking_.indices.push_back(static_cast<std::uint32_t>(shrinking_.vertices.size()));
      shrinking_.vertices.push_back(vertex);
    }
  }
}

}  // namespace wrigglet
