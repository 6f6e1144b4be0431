// Draws the text of an SVG file as a square picture.
#pragma once

#include <string>
#include <string_view>

#include "engine/draw/pixels.h"

namespace wrigglet {

/// Throws an `AssetError` that names `file` and the line if the text is malformed.
Pixels DrawSvg(std::string_view svg, const std::string& file);

}  // namespace wrigglet
