/*
 * Turns a mesh in pieces, and the nodes that stand for them, into one eaten solid, reading the
 * sizes anew each time a list is gathered.
 */
#include "engine/draw/piece_renderer.h"

#include <utility>

#include "engine/draw/draw_list.h"
#include "engine/world/node.h"

namespace wrigglet {

float PieceRenderer::SizeOfPiece(std::size_t index) const {
  if (index >= pieces.size()) return 1;
  const Node* piece = pieces[index].Get();
  return piece != nullptr && piece->IsActiveSelf() ? piece->LocalScale().x : 0;
}

void PieceRenderer::AddTo(DrawList& list) const {
  const PieceMesh* made = list.Fetch(mesh);
  if (made == nullptr) return;
  EatenSolid eaten{.solid = {.asset = AssetKey::Of(mesh),
                             .mesh = &made->mesh,
                             .placement = GetNode().Global(),
                             .tint = tint,
                             .shadow = shadow},
                   .pieces = made,
                   .sizes = std::vector<float>(made->pieces.size())};
  // The mesh sets the count: with 5 pieces and 3 nodes the last two get size 1, and surplus nodes
  // are ignored.
  for (std::size_t index = 0; index < eaten.sizes.size(); ++index) {
    eaten.sizes[index] = SizeOfPiece(index);
  }
  list.PassOf(GetNode().Layer()).eatenSolids.push_back(std::move(eaten));
}

}  // namespace wrigglet
