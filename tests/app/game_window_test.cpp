// The game in its window, from the launch to the first level.
#include "app/game_window.h"

#include <cstdlib>
#include <utility>

#include <gtest/gtest.h>

#include "engine/input/hit_test.h"
#include "engine/ui/image.h"
#include "scenes/loading_screen.h"
#include "support/test_world.h"

namespace wrigglet {
namespace {

bool IsLoadingScreenUp() {
  return static_cast<bool>(World::Current().Root().Find(kLoadingScreenName));
}

// The bar must exist in the current tree, because the result of the search is used unchecked.
float LoadingBarFill() {
  return World::Current().Root().Find("progressSlider")->Get<Image>()->fillAmount;
}

// Climbs from the widget that was hit to the root, so a hit on anything inside the loading screen
// counts. A tap that hits nothing does not.
bool IsOnLoadingScreen(const Ref<Component>& hit) {
  for (const Node* node = hit ? &hit->GetNode() : nullptr; node != nullptr; node = node->Parent()) {
    if (node->name == kLoadingScreenName) return true;
  }
  return false;
}

// At this size the level's picture takes the window several frames to paint; no tap reaches it
// meanwhile, and the bar goes on filling.
TEST(GameWindow, KeepsTheLoadingScreenOverTheFirstLevelUntilItsPictureIsPainted) {
  // Both variables must be set before the window is made, because SDL reads them when it starts
  // its video and audio.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const TempFolder folder;
  GameWindow window(Options{.dataDir = folder.path, .size = {1080, 1920}});
  // A bound, so that a cover that never lifts fails the test instead of hanging it.
  constexpr int kMostFrames = 3000;
  int covered = 0;
  float fill = 0;
  float firstCoveredFill = 0;
  for (int frame = 0; frame < kMostFrames && !IsFirstScreenShown(); ++frame) {
    window.PlayFrame();
    // Frames without the cover are played but not checked.
    if (!World::Current().Service<LoadingCover>().screen) continue;
    ++covered;
    EXPECT_TRUE(IsLoadingScreenUp()) << "frame " << frame;
    // Swaps in the new fill and keeps the last one for comparison; the first covered frame is
    // compared with 0.
    const float before = std::exchange(fill, LoadingBarFill());
    EXPECT_GE(fill, before) << "the bar went back, frame " << frame;
    if (covered == 1) firstCoveredFill = fill;
    // Fractions of the screen, scaled to its size before the hit test.
    for (const Vec2 point : {Vec2{0.5F, 0.5F}, Vec2{0.1F, 0.05F}, Vec2{0.5F, 0.93F}}) {
      EXPECT_TRUE(
          IsOnLoadingScreen(HitTest(point * Vec2(World::Current().screen), ListShownWidgets())))
          << "a tap at " << point.x << ", " << point.y << " reaches the level, frame " << frame;
    }
  }
  ASSERT_TRUE(IsFirstScreenShown());
  EXPECT_GT(covered, 1) << "the level's picture was painted in one frame";
  // `fill` now holds the value from the last covered frame, so standing still throughout would
  // make the two equal.
  EXPECT_GT(fill, firstCoveredFill) << "the bar stood still under the cover at " << fill;
  EXPECT_FALSE(IsLoadingScreenUp());
}

}  // namespace
}  // namespace wrigglet
