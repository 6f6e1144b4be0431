// The stage of every level: its camera, its backdrops, the parents of what lives on it, and the
// places of the victory dance.
#pragma once

namespace wrigglet {

struct SceneContext;

void BuildLevelStage(const SceneContext& scene);

}  // namespace wrigglet
