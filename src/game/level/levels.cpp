/*
 * Works out which level comes next, whether one is running, and the names a level goes by, reading
 * GameData, VariableManager and the UI tables without changing them. Where there is no level to
 * offer, the answer is an empty optional that callers have to handle.
 */
#include "game/level/levels.h"

#include <algorithm>
#include <cctype>

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "game/ui_data.h"

namespace wrigglet {

std::optional<int> FirstUnfinished(const Levels& levels) {
  const auto found =
      std::ranges::find_if(levels, [](const auto& level) { return !level->IsFinished(); });
  if (found == levels.end()) return std::nullopt;
  return static_cast<int>(found - levels.begin());
}

std::optional<int> UnfinishedFrom(const Levels& levels, int preferred) {
  // std::ssize is signed, so a negative `preferred` is compared as such and falls through to the
  // search.
  const bool exists = preferred >= 0 && preferred < std::ssize(levels);
  if (exists && !levels[preferred]->IsFinished()) return preferred;
  return FirstUnfinished(levels);
}

int EnvironmentOf(int animalIndex) {
  // Indices run on across environments, so one equal to TotalEnv1Animals is the first animal of
  // environment 1.
  if (animalIndex < VariableManager::TotalEnv1Animals) return 0;
  return animalIndex < VariableManager::TotalEnv1Animals + VariableManager::TotalEnv2Animals ? 1
                                                                                             : 2;
}

bool IsLevelRunning() {
  const GameData& data = GameData::Instance();
  return data.curBaseDecay && !data.isLevelComplete;
}

bool AreTutorialsOver() {
  const auto& vm = VariableManager::Instance();
  return vm.IsTutorialOver && vm.IsRvTutorialOver;
}

std::string LevelName(const LevelObject& level) {
  const auto& animals = GameData::Instance().allAnimalNames;
  const auto animal = std::ranges::find(animals, level.KindName());
  if (animal == animals.end()) return std::string(level.KindName());
  // levelItemNames runs parallel to allAnimalNames: the position found in one is the index into
  // the other.
  return Ui().levelItemNames.at(animal - animals.begin());
}

std::string PanelName(const LevelObject& level) {
  std::string name(level.KindName());
  if (level.IsFood()) return name;
  for (char& letter : name) letter = letter == '_' ? ' ' : static_cast<char>(std::toupper(letter));
  return name;
}

}  // namespace wrigglet
