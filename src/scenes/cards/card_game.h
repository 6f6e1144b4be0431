// The card game's place in the game scene, and the template that each visit is made from.
#pragma once

namespace wrigglet {

struct SceneContext;

/// How many level files the game ships.
inline constexpr int kCardLevels = 50;

/// Adds the card game's canvas and the hidden bridge that fills it.
void BuildCardGame(const SceneContext& scene);

}  // namespace wrigglet
