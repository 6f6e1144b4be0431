// The fly screen, and the pieces that it is built from. The growing fly's home is the origin.
#pragma once

#include "events/flies/fly_controller.h"
#include "scenes/scene_context.h"

namespace wrigglet {

/// The larva's pieces of meat are bitten this far from its home.
inline constexpr float kMeatRing = 0.36F;

void BuildFlyScreen(const SceneContext& scene);

/// A big leaf in the undergrowth, with the meat on it. Returns the pieces in the order of eating.
std::vector<Ref<Node>> BuildNursery(Node& parent);
Larva& BuildLarva(Node& parent);
/// The egg, the pupa, and the adult that lays the one and breaks out of the other.
void BuildBrood(Node& parent, FlyController& screen);
void BuildFlyHud(const SceneContext& scene, FlyController& screen);

}  // namespace wrigglet
