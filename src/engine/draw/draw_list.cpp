/*
 * Empties the three passes for a new view, keeping their capacity, and sorts layers into them; a
 * layer without a pass of its own goes to the middle.
 */
#include "engine/draw/draw_list.h"

namespace wrigglet {

void DrawList::Reset(const View& view, Patience patience) {
  view_ = view;
  patience_ = patience;
  blurSize = 1;
  for (Pass* pass : {&scenery, &middle, &front}) {
    pass->solids.clear();
    pass->eatenSolids.clear();
    pass->decals.clear();
    pass->particles.clear();
  }
}

Pass& DrawList::PassOf(int layer) {
  if (layer == kSceneryLayer) return scenery;
  return layer == kFrontLayer ? front : middle;
}

}  // namespace wrigglet
