/*
 * Adds a solid, placed as its node is, to the pass of the node's layer, or nothing in a frame for
 * which `Fetch` gives no mesh.
 */
#include "engine/draw/mesh_renderer.h"

#include "engine/draw/draw_list.h"
#include "engine/world/node.h"

namespace wrigglet {

void MeshRenderer::AddTo(DrawList& list) const {
  const Mesh* made = list.Fetch(mesh);
  if (made == nullptr) return;
  list.PassOf(GetNode().Layer())
      .solids.push_back({.asset = AssetKey::Of(mesh),
                         .mesh = made,
                         .placement = GetNode().Global(),
                         .tint = tint,
                         .gloss = gloss,
                         .shadow = shadow});
}

}  // namespace wrigglet
