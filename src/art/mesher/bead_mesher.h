// Meshes a figure that is a string of balls with very few triangles, for creatures that come in
// hundreds. Regular beads stay round at counts where a thinned surface turns to gravel.
#pragma once

#include "art/model/model.h"
#include "engine/draw/mesh.h"

namespace wrigglet {

/// Each added solid becomes a bead that fills its bounds and is open underneath. Cuts and paint are
/// left out. Details are taken for eyes: their beads look up and ahead.
Mesh MeshBeads(const Figure& figure);

}  // namespace wrigglet
