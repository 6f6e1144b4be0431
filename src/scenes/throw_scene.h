// A small scene for trying out the drag-and-throw prototypes. It is no part of the game.
#pragma once

namespace wrigglet {

class Node;

enum class Missile { Maggot, Ball };

void BuildThrowScene(Node& root, Missile missile);

}  // namespace wrigglet
