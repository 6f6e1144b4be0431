// Draws a solid at its node. All that share a mesh are drawn together.
#pragma once

#include <utility>

#include "engine/base/deferred.h"
#include "engine/draw/drawable.h"
#include "engine/draw/mesh.h"

namespace wrigglet {

class MeshRenderer : public Drawable {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(Deferred<Mesh> shown, Shadow cast = {})
      : mesh(std::move(shown)), shadow(cast) {}

  Deferred<Mesh> mesh;
  /// An opacity below 1 makes the whole solid see-through.
  Color tint = kWhite;
  /// From 0, as matt as earth, to 1, a polished toy. A matt face that looks up shows its own
  /// colour.
  float gloss = 1;
  Shadow shadow;

  void AddTo(DrawList& list) const override;
};

}  // namespace wrigglet
