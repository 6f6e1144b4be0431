// Before its first level shows, the game rehearses every way in which it draws, so that no frame
// of play waits for the driver to compile a shader.
#include "engine/draw/paint/rehearsal.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "engine/draw/gl/ways.h"
#include "engine/draw/graphics.h"
#include "engine/draw/renderer.h"
#include "support/test_game.h"

namespace wrigglet {
namespace {

constexpr glm::ivec2 kWindow{270, 480};

/// Draws every frame into the window once it has a renderer, as the game does.
class DrawnGame : public TestGame {
 public:
  using TestGame::TestGame;

  void StepFrame() override {
    TestGame::StepFrame();
    if (renderer != nullptr) renderer->Draw(kWindow);
  }

  Renderer* renderer = nullptr;
};

std::string Describe(const gl::DrawingWay& way) {
  std::vector<std::string> read;
  for (const gl::PictureKind& picture : way.read) {
    if (picture.format == 0) continue;
    read.push_back(fmt::format("{:#x} filter {:#x}, {} samples, sides even: {} {}", picture.format,
                               picture.filter, picture.samples, picture.isEvenWide,
                               picture.isEvenHigh));
  }
  return fmt::format("{} of program {:#x} with {} into {} samples{}, reading {}",
                     way.kind == gl::DrawingWay::Kind::Draw ? "a draw" : "a copy", way.program,
                     way.state, way.targetSamples, way.intoWindow ? " of the window" : "", read);
}

/// The ways in which the game draws on `threads` from its first screen, through the map and the
/// zoom, to a level.
std::set<gl::DrawingWay> Tour(DrawnGame& game, Renderer& renderer, gl::Threads threads) {
  std::set<gl::DrawingWay> played;
  {
    const gl::WayRecorder recorder(played, threads);
    game.renderer = &renderer;
    game.AwaitFirstScreen();
    game.Pass(3s);
    game.Tap("BackMainScreen");
    game.Pass(1s);
    game.Tap("Racoon");
    game.Pass(3s);
  }
  return played;
}

testing::AssertionResult AllRehearsed(const std::set<gl::DrawingWay>& played,
                                      const std::set<gl::DrawingWay>& rehearsed) {
  std::vector<gl::DrawingWay> unrehearsed;
  std::ranges::set_difference(played, rehearsed, std::back_inserter(unrehearsed));
  if (unrehearsed.empty()) return testing::AssertionSuccess();
  std::vector<std::string> described;
  std::ranges::transform(unrehearsed, std::back_inserter(described), Describe);
  return testing::AssertionFailure() << fmt::format("{}", fmt::join(described, "\n"));
}

// Backstage and the window's own rehearsal both go by the parts, each in the order that suits it.
TEST(Rehearsal, PartsHoldEverySceneButTheFirstOnce) {
  std::vector<int> parts(static_cast<std::size_t>(Rehearsal::Count()));
  for (const auto& [first, end] : Rehearsal::Parts()) {
    ASSERT_LT(first, end);
    for (int scene = first; scene < end; ++scene) ++parts.at(static_cast<std::size_t>(scene));
  }
  EXPECT_EQ(parts.front(), 0) << "scene 0 is the window's own, before its first frame";
  for (std::size_t scene = 1; scene < parts.size(); ++scene) {
    EXPECT_EQ(parts[scene], 1) << "scene " << scene;
  }
}

TEST(Rehearsal, GoesThroughEveryWayInWhichALevelTheMapAndTheZoomBetweenThemAreDrawn) {
  const Graphics graphics({.size = kWindow, .visible = false});
  Renderer renderer;
  DrawnGame game({.save = PastTutorials({{"EnvTutorial", 1}}),
                  .remote = R"({"ShowCrowAnim": 0, "ShowChickenAnim": 0})",
                  .screen = FitPlayArea(kWindow).size});

  std::set<gl::DrawingWay> rehearsed;
  {
    const gl::WayRecorder recorder(rehearsed);
    while (renderer.Rehearse(kWindow)) std::this_thread::sleep_for(1ms);
  }
  const std::set<gl::DrawingWay> played = Tour(game, renderer, gl::Threads::Every);
  ASSERT_EQ(CurrentScreen(), Screen::Animal);
  EXPECT_TRUE(AllRehearsed(played, rehearsed));
  EXPECT_GT(played.size(), 8U) << "the tour drew too little";
}

// The driver compiles for each context apart, so the window's own context goes through the ways
// too, and no more than a frame can afford at a time. The window is opened before the first frame.
TEST(Rehearsal, TakesTheWindowsContextThroughEveryWayAFewAFrame) {
  const Graphics graphics({.size = kWindow, .visible = false});
  Renderer renderer;
  DrawnGame game({.save = PastTutorials({{"EnvTutorial", 1}}),
                  .remote = R"({"ShowCrowAnim": 0, "ShowChickenAnim": 0})",
                  .screen = FitPlayArea(kWindow).size,
                  .loading = true});

  std::set<gl::DrawingWay> known;
  {
    const gl::WayRecorder recorder(known, gl::Threads::This);
    renderer.Open(kWindow);
  }
  EXPECT_TRUE(std::ranges::any_of(known, [](const gl::DrawingWay& way) { return way.intoWindow; }))
      << "the copy into the window was left to the first frame";
  std::vector<std::size_t> newWays;
  for (bool going = true; going;) {
    std::set<gl::DrawingWay> drawn;
    {
      const gl::WayRecorder recorder(drawn, gl::Threads::This);
      renderer.DrawOpening(kWindow);
      going = renderer.Rehearse(kWindow);
    }
    std::vector<gl::DrawingWay> unknown;
    std::ranges::set_difference(drawn, known, std::back_inserter(unknown));
    newWays.push_back(unknown.size());
    known.insert(drawn.begin(), drawn.end());
    std::this_thread::sleep_for(1ms);
  }
  // A frame goes on only while its steps are quick, and no way of drawing is quick the first time.
  EXPECT_GT(std::ranges::count_if(newWays, [](std::size_t ways) { return ways > 0; }), 3)
      << fmt::format("new ways a frame: {}", newWays);

  const std::set<gl::DrawingWay> played = Tour(game, renderer, gl::Threads::This);
  ASSERT_EQ(CurrentScreen(), Screen::Animal);
  EXPECT_TRUE(AllRehearsed(played, known));
}

}  // namespace
}  // namespace wrigglet
