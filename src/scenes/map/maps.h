// The two maps that levels are chosen from: the animals' trail and the foods' picnic table.
#pragma once

namespace wrigglet {

struct SceneContext;

/// Call it after `BuildLevelObjects`. The tiles take their places once the play order is known.
void BuildMaps(const SceneContext& scene);

}  // namespace wrigglet
