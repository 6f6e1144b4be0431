// The pupa's shell, broken into the shards that spring off it.
#pragma once

#include <vector>

#include "engine/base/deferred.h"
#include "engine/draw/mesh.h"

namespace wrigglet {

/// In the order in which they go. Each has an inside, and its centre at the origin.
std::vector<Deferred<Mesh>> PupaShards();

/// Where a shard's centre lies in the whole pupa.
Vec3 PupaShardCentre(int index);

}  // namespace wrigglet
