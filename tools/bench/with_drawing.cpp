/*
 * Measures the game while it draws: triangles, draw calls, frame times, peak memory, and the
 * processor's load while minimised. Each experiment builds a game of its own, brings it to the
 * state in question and returns its figures in the order of its budgets in
 * MeasurementsWithDrawing, since the two are paired by index. The levels are played through
 * DrawnGame and the classes derived from it; only the minimised case runs a GameWindow.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <unistd.h>

#include "app/game_window.h"
#include "bench/bench_game.h"
#include "bench/drawn_game.h"
#include "bench/figure.h"
#include "bench/meters.h"
#include "drive/autoplay.h"
#include "drive/sight.h"
#include "engine/base/deferred.h"
#include "game/roles/decay_object.h"

namespace wrigglet {
namespace {

using Figures = std::vector<double>;

/// For a while after launch the workers are busy with what is not on show yet.
constexpr Seconds kSettlingIn = 8s;
constexpr Seconds kLongestEntry = 2.5s;

/// A drawn game that can enter levels.
class EnteringGame : public DrawnGame {
 public:
  using DrawnGame::DrawnGame;

  /// Plays at a player's pace, and returns the longest frame.
  double Watch(Seconds time) {
    const std::vector<double> frames = PlayCapped(time);
    // The maximum of an empty range is undefined, so a time of zero yields 0.
    return frames.empty() ? 0 : std::ranges::max(frames);
  }

  /// Returns the longest frame from the tap until the level has been on show for a while.
  double Enter(std::string_view control, Screen level) {
    // The clock starts before the tap, so that the work the tap itself sets off counts toward the
    // first frame.
    const Stopwatch watch;
    Tap(control);
    PlayFrame();
    const double first = watch.Milliseconds();
    const double longest = std::max(first, Watch(kLongestEntry));
    if (CurrentScreen() != level || !CurrentObject()) throw PlayError("no level was entered");
    return longest;
  }
};

/// The game as a player starts it, on a folder of its own, but neither seen nor heard.
class WindowedGame {
 public:
  WindowedGame() {
    // SDL reads these when it starts up, so they are set before the window is made.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    window.emplace(Options{.dataDir = folder_});
  }
  WindowedGame(const WindowedGame&) = delete;
  ~WindowedGame() {
    // Closed by hand, since members are destroyed only after this body and the game would outlive
    // its folder.
    window.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::optional<GameWindow> window;

 private:
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("wrigglet-bench-" + std::to_string(getpid()));
};

double MedianFrame(DrawnGame& game) {
  std::vector<double> frames(300);
  std::ranges::generate(frames, [&] { return game.PlayFrame(); });
  std::ranges::sort(frames);
  // Of 300 sorted frames this is index 150, the upper of the two in the middle, which a few slow
  // frames hardly shift.
  return frames[frames.size() / 2];
}

Figures UsualLevel() {
  EnteringGame game(21);
  game.AwaitColony();
  while (EatenPercent() < 40) game.Pass(1s);
  game.Watch(kSettlingIn);
  const double frame = MedianFrame(game);
  RequireAtWork(21);
  return {static_cast<double>(game.renderer.Counts().triangles), frame};
}

Figures CrowdedLevel() {
  DrawnGame game(150);
  game.AwaitColony();
  game.PlayFrame();  // The scenery and the portraits are drawn only once.
  // The colony's 150 and the wave's 120 make the 270 that the budgets name.
  game.SendWave(120);
  game.PlayFrame();
  const DrawCounts counts = game.renderer.Counts();
  return {static_cast<double>(counts.triangles), static_cast<double>(counts.drawCalls)};
}

Figures EnteringALevel() {
  EnteringGame game(21);
  game.AwaitFirstScreen();
  game.Watch(kSettlingIn);
  game.Tap("BackMainScreen");
  game.Watch(1s);
  const double animal = game.Enter("Racoon", Screen::Animal);
  const double food = game.Enter("PressFruitToPlay", Screen::Food);
  game.Tap("CloseFruit");
  game.Watch(1s);
  return {std::max({animal, food, game.Enter("squidBtn", Screen::Event)})};
}

Figures WholeGameMemory() {
  GlancingGame game;
  game.AwaitFirstScreen();
  PlayAll(game);
  // The peak never falls within a process, so the figure stands for this game only because each
  // measurement is taken in a process of its own.
  return {PeakMegabytes()};
}

double PercentOfACoreOver(Seconds time) {
  const Stopwatch watch;
  const double before = CpuMilliseconds();
  std::this_thread::sleep_for(time);
  // 30 ms of processor time over 3000 ms is 1 percent; several busy threads can bring it above
  // 100.
  return 100 * (CpuMilliseconds() - before) / watch.Milliseconds();
}

Figures Minimised() {
  WindowedGame game;
  double percent = 0;
  // Run holds the calling thread until the quit event, so a second thread minimises the window,
  // waits for the workers, measures and then quits. `percent` is read only after the join, when
  // that thread has finished writing it.
  std::thread user([&percent] {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    std::this_thread::sleep_for(3s);
    SDL_PushEvent(&event);
    AwaitIdleWorkers();
    percent = PercentOfACoreOver(3s);
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
  });
  game.window->Run();
  user.join();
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
