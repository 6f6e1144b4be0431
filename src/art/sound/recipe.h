// Reads the text form of a sound, which assets/sounds/README.md describes.
#pragma once

#include <string_view>

#include "art/sound/score.h"

namespace wrigglet {

/// Throws an `AssetError` that names `file` and the line at fault.
Score ParseRecipe(std::string_view text, std::string_view file);

}  // namespace wrigglet
