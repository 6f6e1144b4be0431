// Where the pieces of a carcass or a food lie, and in which order they are eaten. A piece is what
// lies nearest its centre. No meshing is involved, so play without a window needs nothing more.
#pragma once

#include <vector>

#include "art/model/model.h"

namespace wrigglet {

struct PiecePlace {
  Vec3 centre{0};
  /// Where a maggot stands to eat the piece, on its open side and never below the ground.
  Vec3 stand{0};
};

/// Exactly `model.PieceCount()` places in eating order, the same every time.
std::vector<PiecePlace> LayOutPieces(const Model& model);

}  // namespace wrigglet
