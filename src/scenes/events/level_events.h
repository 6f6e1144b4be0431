// The events that interrupt a level: birds, toilets, and the dance, special-maggot and fever
// offers.
#pragma once

#include "engine/world/node.h"
#include "scenes/scene_context.h"

namespace wrigglet {

struct EventsContext {
  const SceneContext& scene;
  /// For the events' components, which must keep running whatever screen is on show.
  Node& controllers;
  /// Between the level and the HUD. It comes and goes with the level.
  Node& canvas;
};

void BuildLevelEvents(const SceneContext& scene);

void BuildToilets(const EventsContext& events);
void BuildBirds(const EventsContext& events);
void BuildDance(const EventsContext& events);
void BuildReplacement(const EventsContext& events);
void BuildFever(const EventsContext& events);

}  // namespace wrigglet
