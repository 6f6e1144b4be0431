/*
 * Adds one solid to the pass of its node's layer, pointing into the model instead of copying it,
 * and adds nothing while the list cannot supply the model. Without an animator it shows pose 0.
 */
#include "engine/draw/creature_renderer.h"

#include "engine/draw/draw_list.h"
#include "engine/world/node.h"

namespace wrigglet {

void CreatureRenderer::AddTo(DrawList& list) const {
  const CreatureModel* made = list.Fetch(model);
  if (made == nullptr) return;
  list.PassOf(GetNode().Layer())
      .solids.push_back(
          {.asset = AssetKey::Of(model),
           .mesh = &made->mesh,
           .placement = GetNode().Global(),
           .tint = tint,
           .contour = contour,
           .shadow = shadow,
           .creature = made,
           .pose = animator ? made->PoseAt(animator->CurrentState(), animator->Phase()) : 0,
           .instanced = instanced});
}

}  // namespace wrigglet
