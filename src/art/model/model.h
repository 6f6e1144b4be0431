// What a model file says: a body, its loose parts, and for things that get eaten the number and
// order of the pieces and what stays behind. `assets/README.md` describes the files.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "art/model/shape.h"

namespace wrigglet {

/// Something that becomes one mesh.
struct Figure {
  Shape shape;
  /// Eyes, whiskers and seeds: they sit on the shape without melting into it.
  std::vector<Shape> details;
  int triangles = 0;
};

/// A wing, a lid or a loose eye: a figure that moves on its own.
struct ModelPart {
  std::string name;
  /// The point about which it turns, in the model's space.
  Vec3 pivot{0};
  Figure figure;
};

/// A run of pieces that is eaten as one wound, or as one wound from each start.
struct PieceBand {
  int count = 0;
  std::vector<Vec3> starts;
  /// Where its pieces lie. Without strokes, it takes what the other bands leave.
  Shape region;
};

/// A layer under the skin, which reaches `depth` below the surface.
struct Rind {
  float depth = 0;
  Vec3 color{1};
};

struct Model {
  std::string file;
  Figure body;
  /// The skeleton, core or plate.
  Figure remains;
  std::vector<ModelPart> parts;
  std::map<std::string, Vec3, std::less<>> markers;
  /// In eating order; none if the model is not eaten.
  std::vector<PieceBand> bands;
  /// From the outside in.
  std::vector<Rind> rinds;

  int PieceCount() const;
  /// These throw an `AssetError` if the model has nothing of that name.
  const ModelPart& Part(std::string_view name) const;
  Vec3 Marker(std::string_view name) const;
};

/// Throws an `AssetError` that names `file` and the line at fault.
Model ParseModel(std::string_view text, const std::string& file);

}  // namespace wrigglet
