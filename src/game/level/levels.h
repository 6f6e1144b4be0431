// Questions about the lists of levels and the one being played.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/level_object.h"

namespace wrigglet {

using Levels = std::vector<Ref<LevelObject>>;

std::optional<int> FirstUnfinished(const Levels& levels);
/// `preferred` if that level exists and is unfinished, or else the first that is.
std::optional<int> UnfinishedFrom(const Levels& levels, int preferred);

/// The environment that the animal at this place in the play order lives in.
int EnvironmentOf(int animalIndex);

/// Whether a level is on screen and has not ended.
bool IsLevelRunning();
/// Whether the player is past the upgrade tutorial and the reward tutorial.
bool AreTutorialsOver();

/// The name under which a level is reported: "Cat", "HotDog", "Umbrella_Candy".
std::string LevelName(const LevelObject& level);
/// The name on a panel: "T REX" for an animal, "HotDog" for a food.
std::string PanelName(const LevelObject& level);

}  // namespace wrigglet
