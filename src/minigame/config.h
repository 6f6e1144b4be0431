// Where the card game's levels come from.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/world/component.h"
#include "minigame/rules/dealing.h"
#include "minigame/rules/level_data.h"

namespace wrigglet {

/// The text of the file, or nothing if there is none. Throws `FileError` if what is there cannot be
/// read as a level: a folder, a device, or a file far too large.
std::optional<std::string> ReadLevelFile(const std::filesystem::path& path);
/// The same for the asset of that name.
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

  /// Every level that can be dealt from `stock`, in order. A file that is missing, unreadable or
  /// broken is skipped with a warning, and the levels after it move up one place. A table of which
  /// no file exists is empty without one: the game need not ship daily levels.
  LevelTables ReadTables(FaceStock stock) const;
};

}  // namespace wrigglet
