// The food levels' leaderboard, in a corner of their HUD.
#pragma once

namespace wrigglet {

struct SceneContext;

void BuildLeaderboard(const SceneContext& scene);

}  // namespace wrigglet
