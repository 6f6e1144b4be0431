#include "minigame/config.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/store/files.h"

namespace wrigglet {
namespace {

void ReadTable(const Config& config, LevelFormat format, FaceStock stock,
               std::vector<LevelData>& table) {
  const char* const folder = format == LevelFormat::Daily ? "Daily" : "Level";
  for (int number = 1; number <= config.MaxLevel; ++number) {
    const std::string name = fmt::format("cards/{}/{}.txt", folder, number);
    const std::optional<std::string> text = config.readText(name);
    if (!text) continue;
    try {
      LevelData level = ParseLevel(*text, format);
      CheckDealable(level, stock);
      table.push_back(std::move(level));
    } catch (const LevelError& error) {
      LogWarning("{} is skipped: {}", name, error.what());
    }
  }
}

}  // namespace

std::optional<std::string> ReadLevelAsset(const std::string& name) {
  if (!AssetExists(name)) return std::nullopt;
  return ReadFile(AssetPath(name));
}

LevelTables Config::ReadTables(FaceStock stock) const {
  LevelTables tables;
  try {
    ReadTable(*this, LevelFormat::Level, stock, tables.levels);
    ReadTable(*this, LevelFormat::Daily, stock, tables.daily);
  } catch (const FileError& error) {
    LogInfo("No more card levels are read: {}", error.what());
  }
  return tables;
}

}  // namespace wrigglet
