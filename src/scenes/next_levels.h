// Has the objects of the levels that are one tap away meshed before that tap comes.
#pragma once

#include <cstddef>

namespace wrigglet {

class Node;

void PreloadNextLevels(Node& root);

/// What the meshes made for the levels one tap away take of the heap, in bytes. Which levels those
/// are changes as the game goes on, and this with them.
std::size_t NextLevelsBytes();

/// Has the level that the game scene will open on meshed at once, with its maggots; true once that
/// is done. It may be asked before the scene is built, even before there is a window, and it
/// follows a changed guess: see `FirstLevelModel`.
bool MakeFirstScreen();

}  // namespace wrigglet
