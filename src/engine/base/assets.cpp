/*
 * Resolves asset names against one folder, which is looked up on first use and then kept for the
 * whole run. Reading throws AssetError when it fails, while listing an absent folder gives an
 * empty list.
 */
#include "engine/base/assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <SDL_filesystem.h>
#include <fmt/core.h>

namespace wrigglet {
namespace {

namespace fs = std::filesystem;

fs::path FindAssetFolder() {
  // SDL hands over ownership of this string, and may give null, in which case the working
  // directory stands in.
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
  const fs::path programFolder = base ? base.get() : ".";
  const fs::path beside = programFolder / "assets";
  const fs::path installed = (programFolder / "../share/wrigglet").lexically_normal();
  // The folder beside the program wins when both exist, and is also the answer when neither does.
  return !fs::exists(beside) && fs::exists(installed) ? installed : beside;
}

const fs::path& AssetFolder() {
  static const fs::path folder = FindAssetFolder();
  return folder;
}

}  // namespace

// A line of 0 or less means the whole file, and is left out of the message.
AssetError::AssetError(std::string_view file, int line, std::string_view problem)
    : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", file, line, problem)
                                  : fmt::format("{}: {}", file, problem)) {}

std::string AssetPath(std::string_view name) { return AssetFolder() / name; }

bool AssetExists(std::string_view name) { return fs::is_regular_file(AssetPath(name)); }

std::string ReadAsset(std::string_view name) {
  const std::ifstream file(AssetPath(name), std::ios::binary);
  // On some platforms a directory opens as a stream, hence the second check.
  if (!file || !AssetExists(name)) throw AssetError(AssetPath(name), 0, "cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

std::vector<std::string> ListAssets(std::string_view folder) {
  std::vector<std::string> names;
  std::error_code absent;
  for (const auto& entry : fs::recursive_directory_iterator(AssetPath(folder), absent)) {
    // Names are relative to the asset folder, not to `folder`, so they can go straight to
    // ReadAsset.
    if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(AssetFolder()));
  }
  // Directory order is unspecified; sorting makes it repeatable.
  std::ranges::sort(names);
  return names;
}

}  // namespace wrigglet
