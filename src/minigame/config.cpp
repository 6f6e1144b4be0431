/*
 * Reads the numbered level files into one table for each format. `ReadTables` runs `ReadTable`
 * twice, and each text passes through `readText`, `ParseLevel` and `CheckDealable` before its
 * level joins the table. Level and file errors are caught inside the loop, so a bad file costs
 * only its own level.
 */
#include "minigame/config.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/store/files.h"

namespace wrigglet {
namespace {

void ReadTable(const Config& config, LevelFormat format, FaceStock stock,
               std::vector<LevelData>& table) {
  const char* const folder = format == LevelFormat::Daily ? "Daily" : "Level";
  // Held back until the loop ends, since a missing file is worth a warning only if some other file
  // of the table exists.
  std::vector<std::string> missing;
  bool isAnyThere = false;
  for (int number = 1; number <= config.MaxLevel; ++number) {
    const std::string name = fmt::format("cards/{}/{}.txt", folder, number);
    try {
      const std::optional<std::string> text = config.readText(name);
      if (!text) {
        missing.push_back(name);
        continue;
      }
      // Set before parsing, so that a broken file still counts as there.
      isAnyThere = true;
      LevelData level = ParseLevel(*text, format);
      CheckDealable(level, stock);
      // With files 1 and 3 only, level 3 lands at index 1.
      table.push_back(std::move(level));
    } catch (const LevelError& error) {
      LogWarning("{} is skipped: {}", name, error.what());
    } catch (const FileError& error) {
      isAnyThere = true;
      LogWarning("{} is skipped, as it cannot be read: {}", name, error.what());
    }
  }
  if (!isAnyThere) return;
  for (const std::string& name : missing) {
    LogWarning("{} is missing; the card levels after it move up one place", name);
  }
}

}  // namespace

std::optional<std::string> ReadLevelFile(const std::filesystem::path& path) {
  if (!FileExists(path)) return std::nullopt;
  return ReadFile(path);
}

std::optional<std::string> ReadLevelAsset(const std::string& name) {
  return ReadLevelFile(AssetPath(name));
}

LevelTables Config::ReadTables(FaceStock stock) const {
  LevelTables tables;
  ReadTable(*this, LevelFormat::Level, stock, tables.levels);
  ReadTable(*this, LevelFormat::Daily, stock, tables.daily);
  return tables;
}

}  // namespace wrigglet
