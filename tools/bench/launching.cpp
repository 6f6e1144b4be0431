// The game from its launch on: how soon a level can be played, how smooth the way there is, and the
// first zoom into an animal, each with the shader cache of a fresh install and with a warm one.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/game_window.h"
#include "bench/bench_game.h"
#include "bench/drawn_game.h"
#include "bench/figure.h"
#include "bench/meters.h"
#include "drive/autoplay.h"
#include "drive/player.h"
#include "drive/sight.h"
#include "engine/base/deferred.h"
#include "scenes/next_levels.h"

namespace wrigglet {
namespace {

using Figures = std::vector<double>;
using std::filesystem::path;

constexpr glm::ivec2 kTall{1080, 1920};
/// A frame that takes longer than this is a hitch that a player sees.
constexpr double kHitch = 50;
constexpr Seconds kFirstMinutes = 30s;
constexpr Seconds kLongestEntry = 2.5s;
/// The map is on show for a moment before the tap.
constexpr Seconds kOnTheMap = 1s;
/// Once a level of each kind has been played, the caches hold all that they ever will.
constexpr double kHeapBudget = 300;
constexpr double kFlat = 0.5;

/// A player past the tutorials, whom no bird or offer interrupts.
constexpr const char* kSeasonedSave = R"({"isTutorialOver": 1, "isRvTutorialOver": 1,
  "isMaggotTutorialOver": 1, "rateUsDone": 1, "EnvTutorial": 1})";
constexpr const char* kUndisturbed = R"({
  "ShowCrowAnim": 0, "ShowChickenAnim": 0, "FeverModeFrequency": 9999, "DanceDollarFrequency": 9999,
  "AllBubbleInterval": 9999, "interstitialStartTime": 9999, "SquidArrivalTime": 0})";

path FolderOfThisProcess(std::string_view what) {
  return std::filesystem::temp_directory_path() /
         fmt::format("wrigglet-bench-{}-{}", what, getpid());
}

void WriteFile(const path& file, std::string_view text) { std::ofstream(file) << text; }

/// The driver compiles its shaders into the cache named here, which a cold launch finds empty.
class ShaderCache {
 public:
  ShaderCache() : folder_(FolderOfThisProcess("shaders")) {
    std::filesystem::create_directories(folder_);
    setenv("MESA_SHADER_CACHE_DIR", folder_.c_str(), 1);
    setenv("MESA_SHADER_CACHE_DISABLE", "false", 1);
  }
  ShaderCache(const ShaderCache&) = delete;
  ~ShaderCache() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  path folder_;
};

/// The game as a player starts it, on a folder of its own, but neither seen nor heard. Each of its
/// frames is timed, from the step to the end of the drawing.
class WindowedPlayer : public Player {
 public:
  explicit WindowedPlayer(glm::ivec2 size, bool seasoned = false)
      : folder_(FolderOfThisProcess("data")) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::create_directories(folder_);
    if (seasoned) {
      WriteFile(folder_ / "save.json", kSeasonedSave);
      WriteFile(folder_ / "remote-config.json", kUndisturbed);
    }
    window_.emplace(Options{.dataDir = folder_, .size = size});
  }
  WindowedPlayer(const WindowedPlayer&) = delete;
  ~WindowedPlayer() override {
    window_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  void StepFrame() override {
    const Stopwatch watch;
    window_->PlayFrame();
    glFinish();
    const double frame = watch.Milliseconds();
    longest = std::max(longest, frame);
    hitches += frame > kHitch ? 1 : 0;
  }
  void Away(LocalTime::duration /*time*/) override {}

  /// Returns the milliseconds from `since` until a level is on show and drawn.
  double AwaitPlayable(const Stopwatch& since) {
    while (!IsFirstScreenShown()) StepFrame();
    return since.Milliseconds();
  }

  /// Plays on until `time` has passed since the launch, by the wall clock as a player has it.
  void PlayUntil(const Stopwatch& since, Seconds time) {
    while (since.Milliseconds() < 1000 * time.count()) StepFrame();
  }

  void ResetFrameCounts() { longest = 0, hitches = 0; }

  double longest = 0;
  int hitches = 0;

 private:
  path folder_;
  std::optional<GameWindow> window_;
};

/// Runs `play` in a process of its own and waits for it, so that it leaves the driver's shader
/// cache as a closed game leaves it.
void InChildProcess(const std::function<void()>& play) {
  const pid_t child = fork();
  if (child == 0) {
    try {
      play();
      _exit(0);
    } catch (...) {
      _exit(1);
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw PlayError("the warming run failed");
}

enum class Cache { Cold, Warm };

/// A player had launched the game and played a level before.
void WarmUp(glm::ivec2 size, Cache cache) {
  if (cache == Cache::Cold) return;
  InChildProcess([size] {
    const Stopwatch since;
    WindowedPlayer player(size);
    player.AwaitPlayable(since);
    player.Pass(2s);
  });
}

Figures Launching(glm::ivec2 size, Cache cache) {
  const ShaderCache shaders;
  WarmUp(size, cache);
  const Stopwatch since;
  WindowedPlayer player(size);
  const double playable = player.AwaitPlayable(since);
  return {playable, player.longest};
}

Figures FirstMinutes(glm::ivec2 size) {
  const ShaderCache shaders;
  const Stopwatch since;
  WindowedPlayer player(size);
  player.PlayUntil(since, kFirstMinutes);
  return {player.longest, static_cast<double>(player.hitches)};
}

/// From the tap on the map until the animal has been on show for a while.
Figures FirstZoomIntoAnAnimal(glm::ivec2 size, Cache cache) {
  const ShaderCache shaders;
  WarmUp(size, cache);
  const Stopwatch since;
  WindowedPlayer player(size, true);
  player.AwaitPlayable(since);
  player.Tap("BackMainScreen");
  player.Pass(kOnTheMap);
  if (CurrentScreen() != Screen::AnimalMap) throw PlayError("the map is not on show");
  player.ResetFrameCounts();
  player.Tap("Racoon");
  player.Pass(kLongestEntry);
  if (CurrentScreen() != Screen::Animal) throw PlayError("no animal was entered");
  return {player.longest};
}

/// How far the heap has risen over a game, from its readings in turn: the least of the last third
/// above the least of the first. Between screens that hold more, such as a map whose pictures
/// are larger, the heap comes back down to what is kept for good, and that is what must not grow.
double Growth(const std::vector<double>& readings) {
  const auto third = static_cast<std::ptrdiff_t>(std::max<std::size_t>(1, readings.size() / 3));
  return *std::min_element(readings.end() - third, readings.end()) -
         *std::min_element(readings.begin(), readings.begin() + third);
}

/// A whole game, drawn as each screen comes and now and then, as a player would see it but in a
/// fraction of the time. The heap in use is noted whenever a map comes up, once the workers have
/// made what that frame asked for: drawn so seldom, the game has the next level meshed only then,
/// and the mesher's working memory would count for however far it had got.
///
/// Each map holds the meshes of the levels one tap away, and which levels those are changes from
/// map to map: a large food holds 2 MB more than a small one. So the growth is read without them,
/// to compare like with like; a mesh kept twice, or kept once its level is off the list, counts.
class GlancingPlayer : public GlancingGame {
 public:
  std::optional<double> afterEachKind;
  /// From the first map after a level of each kind on, less the meshes one tap away.
  std::vector<double> readings;

 private:
  static constexpr unsigned kEveryKind = 0b111;

  void ScreenCameUp(Screen screen) override {
    if (screen == Screen::Animal || screen == Screen::Food || screen == Screen::Event) {
      kindsPlayed_ |= 1U << static_cast<unsigned>(screen);
    }
    if (screen != Screen::AnimalMap && screen != Screen::FoodMap) return;
    Job::AwaitWorkers();
    if (kindsPlayed_ != kEveryKind) return;
    const double heap = HeapMegabytes();
    if (!afterEachKind) afterEachKind = heap;
    readings.push_back(heap - static_cast<double>(NextLevelsBytes()) / (1024 * 1024));
  }

  unsigned kindsPlayed_ = 0;
};

Figures HeapOverAWholeGame() {
  // The driver's rasteriser threads keep a pool of work for frames in flight, which grows by a
  // megabyte or more whenever they fall behind, as they do at random on a busy machine; drawn on
  // this thread, the driver keeps the same from run to run.
  setenv("LP_NUM_THREADS", "0", 1);
  GlancingPlayer player;
  player.AwaitFirstScreen();
  PlayAll(player);
  if (!player.afterEachKind) throw PlayError("no map came up after a level of each kind");
  return {*player.afterEachKind, Growth(player.readings)};
}

std::string NameOf(glm::ivec2 size) { return fmt::format("{}x{}", size.x, size.y); }
std::string NameOf(Cache cache) { return cache == Cache::Cold ? "cold" : "warm"; }

}  // namespace

std::vector<Measurement> MeasurementsOfLaunch() {
  std::vector<Measurement> measurements;
  for (const glm::ivec2 size : {kPhoneScreen, kTall}) {
    for (const Cache cache : {Cache::Cold, Cache::Warm}) {
      const std::string at = fmt::format("{}, {}", NameOf(size), NameOf(cache));
      measurements.push_back(
          {fmt::format("launch-{}-{}", NameOf(size), NameOf(cache)),
           {{"launch to playable level, " + at, Limit::AtMost, 1000, "ms"},
            {"longest frame until playable, " + at, Limit::AtMost, kHitch, "ms"}},
           [size, cache] { return Launching(size, cache); }});
    }
  }
  for (const glm::ivec2 size : {kPhoneScreen, kTall}) {
    const std::string at = fmt::format("{}, cold", NameOf(size));
    measurements.push_back(
        {fmt::format("first-minutes-{}", NameOf(size)),
         {{"longest frame in the first 30 s, " + at, Limit::AtMost, kHitch, "ms"},
          {"frames over 50 ms in the first 30 s, " + at, Limit::AtMost, 0, ""}},
         [size] { return FirstMinutes(size); }});
  }
  for (const glm::ivec2 size : {kPhoneScreen, kTall}) {
    for (const Cache cache : {Cache::Cold, Cache::Warm}) {
      measurements.push_back(
          {fmt::format("first-zoom-{}-{}", NameOf(size), NameOf(cache)),
           {{fmt::format("first zoom into an animal, {}, {}", NameOf(size), NameOf(cache)),
             Limit::AtMost, kHitch, "ms"}},
           [size, cache] { return FirstZoomIntoAnAnimal(size, cache); }});
    }
  }
  measurements.push_back(
      {"drawn-heap",
       {{"heap with Mesa after a level of each kind", Limit::AtMost, kHeapBudget, "MB"},
        {"heap growth with Mesa after that, a whole game", Limit::AtMost, kFlat, "MB"}},
       HeapOverAWholeGame});
  return measurements;
}

}  // namespace wrigglet
