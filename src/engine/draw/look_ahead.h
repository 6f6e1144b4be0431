// Gets what is hidden ready in the background, so that no frame has to wait when it is shown.
#pragma once

#include "engine/world/component.h"

namespace wrigglet {

class Node;

/// Marks what is seldom within a tap of the screen, such as the backdrop of another level. While it
/// is hidden, nothing under it is made in the background; a `Preload` asks for it when it comes
/// near.
class FarAway : public Component {};

/// The meshes and pictures of everything under `root` but what is hidden and `FarAway`. Those of
/// things that are yet to be built are for a `Preload` to list.
void PrepareEverythingUnder(const Node& root);

}  // namespace wrigglet
