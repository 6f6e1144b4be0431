#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <unistd.h>

#include "app/game_window.h"
#include "bench/bench_game.h"
#include "bench/figure.h"
#include "bench/meters.h"
#include "drive/autoplay.h"
#include "drive/sight.h"
#include "game/roles/decay_object.h"

namespace wrigglet {
namespace {

using Figures = std::vector<double>;

constexpr glm::ivec2 kSize{540, 960};
constexpr std::chrono::duration<double, std::milli> kFramePeriod = Seconds(Player::kStep);

class DrawnGame : public BenchGame {
 public:
  using BenchGame::BenchGame;

  /// Steps and draws one frame, and returns the milliseconds that took.
  double PlayFrame() {
    const Stopwatch watch;
    BenchGame::StepFrame();
    renderer.Draw(kSize);
    glFinish();
    return watch.Milliseconds();
  }

  /// Plays at a player's pace until a level is on show with nothing left out of the picture, and
  /// returns the longest frame.
  double PlayIntoLevel() {
    double longest = 0;
    do {
      const auto due = std::chrono::steady_clock::now() + kFramePeriod;
      longest = std::max(longest, PlayFrame());
      std::this_thread::sleep_until(due);
    } while (!IsFirstScreenShown() || !CurrentObject() || !renderer.IsComplete());
    return longest;
  }

  DrawCounts CountsOfCompleteFrame() {
    renderer.Screenshot(kSize);
    return renderer.Counts();
  }

  Graphics graphics{{.size = kSize, .visible = false}};
  Renderer renderer;
};

double MedianFrame(DrawnGame& game) {
  std::vector<double> frames(300);
  std::ranges::generate(frames, [&] { return game.PlayFrame(); });
  std::ranges::sort(frames);
  return frames[frames.size() / 2];
}

Figures UsualLevel() {
  DrawnGame game(21);
  game.AwaitColony();
  while (EatenPercent() < 40) PlayFor(game, 1s);
  const DrawCounts counts = game.CountsOfCompleteFrame();
  return {static_cast<double>(counts.triangles), MedianFrame(game)};
}

Figures CrowdedLevel() {
  DrawnGame game(150);
  game.AwaitColony();
  game.SendWave(120);
  const DrawCounts counts = game.CountsOfCompleteFrame();
  return {static_cast<double>(counts.triangles), static_cast<double>(counts.drawCalls)};
}

Figures Launching() {
  const Stopwatch watch;
  DrawnGame game;
  game.PlayIntoLevel();
  return {watch.Milliseconds()};
}

Figures EnteringALevel() {
  DrawnGame game(21);
  game.PlayIntoLevel();
  game.Tap("BackMainScreen");
  game.Pass(1s);
  game.CountsOfCompleteFrame();
  game.Tap("Racoon");
  return {game.PlayIntoLevel()};
}

Figures WholeGameMemory() {
  class GlancedGame : public DrawnGame {
    void StepFrame() override {
      constexpr int kFramesBetweenGlances = 3600;
      DrawnGame::StepFrame();
      const bool onMap = IsFirstScreenShown() && !CurrentObject();
      const int period = onMap ? kFramesBetweenGlances / 60 : kFramesBetweenGlances;
      if (World::Current().Frame() % period == 0) CountsOfCompleteFrame();
    }
  } game;
  game.AwaitFirstScreen();
  PlayAll(game);
  return {PeakMegabytes()};
}

Figures Minimised() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("wrigglet-bench-" + std::to_string(getpid()));
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  double percent = 0;
  {
    GameWindow window({.dataDir = folder});
    const std::jthread user([&percent] {
      SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
      std::this_thread::sleep_for(3s);
      SDL_PushEvent(&event);
      std::this_thread::sleep_for(3s);  // The workers finish what they had begun.
      const Stopwatch watch;
      const double before = CpuMilliseconds();
      std::this_thread::sleep_for(3s);
      percent = 100 * (CpuMilliseconds() - before) / watch.Milliseconds();
      event.type = SDL_QUIT;
      SDL_PushEvent(&event);
    });
    window.Run();
  }
  std::filesystem::remove_all(folder);
  return {percent};
}

}  // namespace

std::vector<Measurement> MeasurementsWithDrawing() {
  return {
      {"level",
       {{"triangles, 21 maggots", Limit::AtMost, 60000, ""},
        {"a drawn frame at 540x960, 21 maggots (median)", Limit::AtMost, 16.7, "ms"}},
       UsualLevel},
      {"crowd",
       {{"triangles, 270 maggots", Limit::AtMost, 130000, ""},
        {"draw calls, 270 maggots", Limit::AtMost, 60, ""}},
       CrowdedLevel},
      {"launch", {{"launch to playable level", Limit::AtMost, 1000, "ms"}}, Launching},
      {"entry",
       {{"longest frame when a level is entered", Limit::AtMost, 50, "ms"}},
       EnteringALevel},
      {"drawn-memory",
       {{"memory with Mesa, a whole game", Limit::AtMost, 300, "MB"}},
       WholeGameMemory},
      {"minimised", {{"while minimised", Limit::AtMost, 1, "% of a core"}}, Minimised},
  };
}

}  // namespace wrigglet
