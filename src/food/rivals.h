// The invented players that the food levels are raced against.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/picture.h"

namespace wrigglet {

inline constexpr std::string_view kNamePoolAsset = "leaderboard/names.csv";
inline constexpr std::string_view kFlagPoolAsset = "icons/flags";

/// Eleven different names, as they are shown, from lines of "number,name". Throws `AssetError` if a
/// line has no name or there are too few.
std::vector<std::string> DrawRivalNames(std::string_view pool);

/// Ten rivals' flags and then the player's own, which no rival has. Throws `AssetError` if there
/// are too few for that.
std::vector<Picture> DrawFlags(const std::vector<Picture>& pool);

}  // namespace wrigglet
