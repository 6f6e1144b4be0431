// What a drawn frame costs at a phone's size and at twice that, for a small colony and a crowd,
// and what a level costs the processor when the game keeps to sixty frames a second.
#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "bench/bench_game.h"
#include "bench/drawn_game.h"
#include "bench/figure.h"
#include "bench/meters.h"
#include "drive/sight.h"

namespace wrigglet {
namespace {

using Figures = std::vector<double>;

constexpr glm::ivec2 kLarge{1080, 1920};
constexpr int kMeasuredFrames = 300;
constexpr Seconds kSettlingIn = 8s;
constexpr Seconds kCappedPlay = 10s;
constexpr Seconds kZoom = 1.5s;

double Median(std::vector<double> figures) {
  std::ranges::sort(figures);
  return figures[figures.size() / 2];
}

/// The median frame, and the processor's milliseconds a frame over all threads.
Figures LevelFrames(int colony, glm::ivec2 size) {
  DrawnGame game(colony, size);
  game.endlessMeal = true;
  game.AwaitColony();
  game.PlayCapped(kSettlingIn);
  AwaitIdleWorkers();
  game.PlayCapped(1s);
  std::vector<double> frames(kMeasuredFrames);
  const double cpuBefore = CpuMilliseconds();
  std::ranges::generate(frames, [&] { return game.PlayFrame(); });
  const double cpu = (CpuMilliseconds() - cpuBefore) / kMeasuredFrames;
  RequireAtWork(colony);
  return {Median(frames), cpu};
}

/// Percent of one core while a level plays at sixty frames a second.
Figures CappedLevel() {
  DrawnGame game(21, kPhoneScreen);
  game.endlessMeal = true;
  game.AwaitColony();
  game.PlayCapped(kSettlingIn);
  AwaitIdleWorkers();
  game.PlayCapped(1s);
  const Stopwatch watch;
  const double cpuBefore = CpuMilliseconds();
  game.PlayCapped(kCappedPlay);
  const double percent = 100 * (CpuMilliseconds() - cpuBefore) / watch.Milliseconds();
  RequireAtWork(21);
  return {percent};
}

/// The median frame while the map's camera flies into an animal, the second time, when the
/// shaders are ready.
Figures MapZoom() {
  DrawnGame game(21, kLarge);
  game.AwaitColony();
  game.PlayCapped(kSettlingIn);
  std::vector<double> frames;
  for (int time = 0; time < 2; ++time) {
    game.Tap("BackMainScreen");
    game.PlayCapped(1s);
    game.Tap("Racoon");
    frames = game.PlayCapped(kZoom);
    game.PlayCapped(2s);
    if (CurrentScreen() != Screen::Animal) throw PlayError("no level was entered");
  }
  return {Median(frames)};
}

}  // namespace

std::vector<Measurement> MeasurementsOfFrames() {
  const auto level = [](int colony, glm::ivec2 size) {
    return [=] { return LevelFrames(colony, size); };
  };
  const auto budgets = [](const char* what, double goal) {
    return std::vector<Budget>{
        {fmt::format("a frame, {} (median)", what), Limit::AtMost, goal, "ms"},
        {fmt::format("processor a frame, {}", what), Limit::AtMost, goal, "ms"}};
  };
  return {
      {"frame-21-small", budgets("21 maggots, 540x960", 16.7), level(21, kPhoneScreen)},
      {"frame-21-large", budgets("21 maggots, 1080x1920", 16.7), level(21, kLarge)},
      {"frame-270-small", budgets("270 maggots, 540x960", 16.7), level(270, kPhoneScreen)},
      {"frame-270-large", budgets("270 maggots, 1080x1920", 25), level(270, kLarge)},
      {"map-zoom",
       {{"a frame of the map's zoom, 1080x1920 (median)", Limit::AtMost, 16.7, "ms"}},
       MapZoom},
      {"capped",
       {{"processor at 60 fps, 540x960, 21 maggots", Limit::AtMost, 100, "% of a core"}},
       CappedLevel},
  };
}

}  // namespace wrigglet
