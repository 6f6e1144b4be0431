/*
 * Gives the events one node for their controllers and one canvas over the level, then runs the
 * five builders in turn with that shared context.
 */
#include "scenes/events/level_events.h"

#include "scenes/kit/kit.h"

namespace wrigglet {

void BuildLevelEvents(const SceneContext& scene) {
  const EventsContext events{.scene = scene,
                             .controllers = scene.root.AddChild("LevelEvents"),
                             .canvas = AddCanvas(*scene.ui.gameEnv, "EventLayer", kLevelOrder + 2)};
  BuildToilets(events);
  BuildBirds(events);
  BuildDance(events);
  BuildReplacement(events);
  BuildFever(events);
}

}  // namespace wrigglet
