// What the player sees while the game starts: its title, a maggot on its way, and a bar.
#pragma once

#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace wrigglet {

/// The name of the canvas that it is drawn on.
inline constexpr std::string_view kLoadingScreenName = "LoadingScreen";

struct LoadingScreen {
  Image& progressSlider;
  Text& progressText;
};

LoadingScreen BuildLoadingScreen(Node& scene);

}  // namespace wrigglet
