// The builders that `BuildMaps` calls, each in a file of its own.
#pragma once

#include "engine/draw/mesh.h"
#include "engine/world/node.h"

namespace wrigglet {

struct SceneContext;

/// The map's camera looks down by this many degrees.
inline constexpr float kMapPitch = 55;

/// `signs` is the part of the interface that the tiles' names go in.
void BuildAnimalMap(const SceneContext& scene, Node& signs);
void BuildFoodMap(const SceneContext& scene, Node& signs);

/// The ground of the animal map, and what stands on it.
Mesh PaintTerrain();
void AddLandscape(Node& parent);
Node& AddCloudCover(Node& parent, int environment);

/// The food map's table, with the lawn around it, and one of its plates.
Mesh PaintPicnicTable();
Mesh PaintPlate();

}  // namespace wrigglet
