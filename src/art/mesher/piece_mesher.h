// Cuts a model's body into the pieces that are eaten. The skin is meshed once and shared out, so
// the whole shows no cracks; each piece is then closed with cut faces.
#pragma once

#include <vector>

#include "art/model/model.h"
#include "art/model/piece_layout.h"
#include "engine/draw/mesh.h"

namespace wrigglet {

PieceMesh MeshPieces(const Model& model, const std::vector<PiecePlace>& places);

}  // namespace wrigglet
