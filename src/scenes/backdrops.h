// What lies around a level's object: a meadow, a shore or a forest floor, a little different for
// every animal.
#pragma once

#include <vector>

#include "engine/base/deferred.h"
#include "engine/draw/mesh.h"
#include "engine/world/node.h"

namespace wrigglet {

inline constexpr int kBackdropCount = 17;

/// The backdrop of the animal at `index` in play order, as a hidden child of `parent`.
Node& BuildBackdrop(Node& parent, int index);

/// The ground and the props of that backdrop, which may be asked for before it is built.
std::vector<Deferred<Mesh>> BackdropMeshes(int index);

}  // namespace wrigglet
