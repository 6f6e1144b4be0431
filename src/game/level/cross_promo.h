// The publisher's box on the animal completion panel.
#pragma once

namespace wrigglet {

class Node;

/// Hides the box if it is on show. Otherwise shows it and has the publisher fill it.
void CrossPromo(Node& box);

}  // namespace wrigglet
