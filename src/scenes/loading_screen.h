// What the player sees while the game starts: its title, a maggot on its way, and a bar.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace wrigglet {

struct LoadingScreen {
  Image& progressSlider;
  Text& progressText;
};

LoadingScreen BuildLoadingScreen(Node& scene);

}  // namespace wrigglet
