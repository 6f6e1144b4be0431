// Where the card game's levels come from.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/world/component.h"
#include "minigame/rules/dealing.h"
#include "minigame/rules/level_data.h"

namespace wrigglet {

/// The text of the asset of that name, or nothing if there is none.
std::optional<std::string> ReadLevelAsset(const std::string& name);

struct LevelTables {
  std::vector<LevelData> levels;
  std::vector<LevelData> daily;
};

class Config : public Component {
 public:
  /// Level files are numbered from 1 to this.
  int MaxLevel = 0;
  std::function<std::optional<std::string>(const std::string& name)> readText = ReadLevelAsset;

  /// Every level that can be dealt from `stock`, in order. A missing file is skipped, a broken one
  /// is skipped with a warning, and a failure to read keeps what came before it.
  LevelTables ReadTables(FaceStock stock) const;
};

}  // namespace wrigglet
