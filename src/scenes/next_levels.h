// Has the objects of the levels that are one tap away meshed before that tap comes.
#pragma once

namespace wrigglet {

class Node;

void PreloadNextLevels(Node& root);

}  // namespace wrigglet
