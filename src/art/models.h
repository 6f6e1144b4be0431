// The game's models by name: "animals/cat" is `assets/models/animals/cat.model`. A file is read
// once, on first use, and a fault in it is an `AssetError`. Nothing is meshed until somebody draws
// it, and a mesh is shared for as long as somebody holds it: asked for again after that, it is
// made again.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "art/model/model.h"
#include "art/model/piece_layout.h"
#include "engine/base/deferred.h"
#include "engine/draw/mesh.h"

namespace wrigglet {

/// For its parts' names and pivots, its markers and its size.
const Model& LoadModel(std::string_view name);

/// The body, without the named parts.
Deferred<Mesh> ModelMesh(std::string_view name);
/// One named part, with its pivot at the origin.
Deferred<Mesh> PartMesh(std::string_view name, std::string_view part);
/// Body, parts and remains in one mesh, for things that never move their parts.
Deferred<Mesh> WholeMesh(std::string_view name);

/// The pieces of something that is eaten, in eating order; `ModelPieces` lists them likewise.
const std::vector<PiecePlace>& PiecePlaces(std::string_view name);
Deferred<PieceMesh> ModelPieces(std::string_view name);
/// The skeleton, core or plate, to be drawn with the pieces.
Deferred<Mesh> RemainsMesh(std::string_view name);

/// `WholeMesh` and `RemainsMesh` with few triangles, for the map and for icons.
Deferred<Mesh> SmallMesh(std::string_view name);
Deferred<Mesh> SmallRemainsMesh(std::string_view name);

/// How many of the meshes and pieces above somebody holds, of every model.
std::size_t SharedMeshesHeld();

/// For a creature made of balls that comes in hundreds: its body as plain beads, and its parts with
/// few triangles.
Deferred<Mesh> CrowdMesh(std::string_view name);

}  // namespace wrigglet
