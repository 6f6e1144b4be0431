// The flat pictures of the interface, drawn from the SVG files in assets/icons.
#pragma once

#include <string_view>

#include "engine/draw/picture.h"

namespace wrigglet {

/// `Icon("coin")` is assets/icons/coin.svg, and the same picture every time. Throws `AssetError` if
/// there is no such file.
Picture Icon(std::string_view name);

}  // namespace wrigglet
