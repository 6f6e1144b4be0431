// Triangles with a colour at every corner: the one form in which solid things are drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace wrigglet {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec3 color{1};
  /// How far the drawn thing's tint multiplies `color`: 1 on a maggot's skin, 0 on its eyes.
  float tinted = 1;
};

/// For each triangle (a, b, c), `cross(b - a, c - a)` points out of the solid.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

/// Gives back the room that growing the lists left spare, which can be as much again as the mesh,
/// for a mesh that is kept.
inline void Tighten(Mesh& mesh) {
  mesh.vertices.shrink_to_fit();
  mesh.indices.shrink_to_fit();
}

/// What a kept mesh takes of the heap, in bytes.
inline std::size_t BytesOf(const Mesh& mesh) {
  return mesh.vertices.capacity() * sizeof(Vertex) +
         mesh.indices.capacity() * sizeof(std::uint32_t);
}

/// A solid cut into pieces that shrink away one by one.
struct PieceMesh {
  /// A run of `mesh.indices`.
  struct Range {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };

  struct Piece {
    /// The point toward which the piece shrinks.
    Vec3 centre{0};
    /// Its share of the outer skin.
    Range skin;
    /// Its cut faces, which can be seen only once it or a neighbour is going or gone.
    Range inside;
    std::vector<std::uint16_t> neighbours;
  };

  Mesh mesh;
  std::vector<Piece> pieces;
};

inline std::size_t BytesOf(const PieceMesh& meshed) {
  std::size_t bytes = BytesOf(meshed.mesh) + meshed.pieces.capacity() * sizeof(PieceMesh::Piece);
  for (const PieceMesh::Piece& piece : meshed.pieces) {
    bytes += piece.neighbours.capacity() * sizeof(std::uint16_t);
  }
  return bytes;
}

}  // namespace wrigglet
