// Turns a figure into triangles: crisp where its colours meet, shaded in its creases, and thinned
// to a budget.
#pragma once

#include <vector>

#include "art/model/model.h"
#include "engine/draw/mesh.h"

namespace wrigglet {

struct FigureMesh {
  static constexpr int kSkin = -1;

  Mesh mesh;
  /// For each triangle, the index of its detail in the figure, or `kSkin`.
  std::vector<int> details;
};

/// Colour borders and small details are kept even where that takes more than `triangles`.
FigureMesh MeshFigure(const Figure& figure, int triangles);

/// Adds `more` to `mesh`, moved by `shift`.
void Append(Mesh& mesh, const Mesh& more, Vec3 shift = Vec3{0});

}  // namespace wrigglet
