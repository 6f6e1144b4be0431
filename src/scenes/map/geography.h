// Where things lie on the animal map. The trail runs toward +z: over a meadow, from island to
// island across a bay, and into a forest. Points are (x, z).
#pragma once

#include "core/kinds.h"
#include "engine/base/math.h"

namespace wrigglet {

inline constexpr int kMapPlaces = kAnimalsInSceneOrder.size();

/// Half the width that the widest screen shows, and the z that the tallest one can reach.
inline constexpr float kMapHalfWidth = 5.9F;
inline constexpr float kMapNearEdge = -7.2F;
inline constexpr float kMapFarEdge = 49;

// The z at which each stretch of ground begins.
inline constexpr float kMeadowEnd = 13;
inline constexpr float kSeaStart = 14.9F;
inline constexpr float kSeaEnd = 26;
inline constexpr float kForestStart = 27.5F;

/// The bare ground that an animal lies on, and the island around it in the bay.
inline constexpr Vec2 kClearingRadii{1.55F, 1.2F};
inline constexpr Vec2 kIslandRadii{1.9F, 1.55F};

inline constexpr Vec2 kMeadowPond{3.1F, -0.75F};
inline constexpr Vec2 kMeadowPondRadii{1.5F, 0.95F};

/// The clearing of the animal at this place in the play order. The trail also passes through the
/// places -1 and `kMapPlaces`, and so on, on its way off the map.
Vec2 PlaceOnMap(int index);
/// A point of the trail, which is at place n when `along` is n.
Vec2 PointOnTrail(float along);

/// Whether a thing that reaches `radius` around a point keeps off the trail, the clearings and the
/// pond.
bool IsOpenGround(Vec2 point, float radius);
bool TouchesIsland(Vec2 point, float radius);

}  // namespace wrigglet
