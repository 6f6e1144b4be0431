// The adult fly's model, and the flies of a level with their life bars.
#pragma once

#include <string_view>

#include "engine/draw/picture.h"
#include "events/flies/fly_mesh.h"

namespace wrigglet {

struct SceneContext;

/// Beside flying and eating, a fly can sit with its wings folded.
inline constexpr std::string_view kFlyRestAnim = "Rest";

enum class FlyDetail { Swarm, CloseUp };

/// Adds an `Animator` and the model that follows it. It is about 0.45 long, around the origin.
FlyMesh AddFlyModel(Node& node, FlyDetail detail);

Picture FlyPicture(const FlyTexture& texture);

/// Gives the game its fly and life-bar templates, and the flies' routes.
void BuildFlies(const SceneContext& scene);

}  // namespace wrigglet
