// Draws a solid that is being eaten piece by piece.
#pragma once

#include <vector>

#include "engine/base/deferred.h"
#include "engine/draw/drawable.h"
#include "engine/draw/mesh.h"

namespace wrigglet {

class PieceRenderer : public Drawable {
 public:
  /// In the space of this component's node.
  Deferred<PieceMesh> mesh;
  /// One node for each piece of the mesh, in its order. The x of a node's local scale is the size
  /// of its piece, 1 being whole; a piece whose node is switched off or destroyed is gone. Pieces
  /// beyond the end of this list are whole.
  std::vector<Ref<Node>> pieces;
  Color tint = kWhite;
  /// An outline follows the pieces that are left.
  Shadow shadow = kOutlineShadow;

  float SizeOfPiece(std::size_t index) const;

  void AddTo(DrawList& list) const override;
};

}  // namespace wrigglet
