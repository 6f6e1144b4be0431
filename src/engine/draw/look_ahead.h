// Gets what is hidden ready in the background, so that no frame has to wait when it is shown.
#pragma once

namespace wrigglet {

class Node;

/// The meshes and pictures of everything under `root`. Those of things that are yet to be built are
/// for a `Preload` to list.
void PrepareEverythingUnder(const Node& root);

}  // namespace wrigglet
