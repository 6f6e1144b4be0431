#include "app/game_window.h"

#include <algorithm>
#include <csignal>
#include <limits>
#include <memory>
#include <random>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>

#include "core/init_manager.h"
#include "engine/audio/audio.h"
#include "engine/base/assets.h"
#include "engine/platform/haptics.h"
#include "engine/platform/links.h"
#include "engine/ui/canvas.h"
#include "scenes/level_objects.h"
#include "scenes/loading_screen.h"
#include "scenes/next_levels.h"

namespace wrigglet {
namespace {

// After a hitch the game slows down rather than jumps.
constexpr Seconds kLongestStep = 0.1s;
// Paces a display that does not; a little under a sixtieth of a second, to leave alone one that
// does.
constexpr auto kShortestFrame = 16ms;
// SDL's own wait for an event looks a thousand times a second on some platforms.
constexpr auto kPausedPoll = 100ms;
constexpr Seconds kUsualStep = 1.0s / 60;
constexpr int kMostOpeningSteps = 60;
/// Under the loading screen, a frame takes further steps of the first screen while they are quick.
constexpr auto kQuickSteps = 6ms;
/// The loading screen stays up over the first screen at most this long, even if a camera that
/// never rests keeps its picture from being made ahead.
constexpr int kMostCoveredFrames = 60;
constexpr int kOverEveryCanvas = std::numeric_limits<int>::max();

/// Set when the terminal that started the game has gone.
volatile std::sig_atomic_t hungUp = 0;

extern "C" void NoteHangUp(int /*signal*/) { hungUp = 1; }

/// A closed terminal ends the game as SIGTERM does, with a pause and a save. Like SDL with SIGTERM,
/// this leaves alone a signal that is ignored, as under nohup.
void QuitOnHangUp() {
  struct sigaction current {};
  sigaction(SIGHUP, nullptr, &current);
  if (current.sa_handler == SIG_DFL) std::signal(SIGHUP, NoteHangUp);
}

void SetIcon(SDL_Window* window) {
  const std::string file = AssetPath("icons/wrigglet.svg");
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(IMG_Load(file.c_str()),
                                                                      SDL_FreeSurface);
  if (!icon) throw AssetError(file, 0, "cannot be read");
  SDL_SetWindowIcon(window, icon.get());
}

constexpr Uint32 kForkingSubsystems = SDL_INIT_VIDEO | SDL_INIT_AUDIO;

}  // namespace

// A failure is left for the window and the sound device to report, each in its own way.
GameWindow::SubsystemsFirst::SubsystemsFirst() { SDL_InitSubSystem(kForkingSubsystems); }

GameWindow::SubsystemsFirst::~SubsystemsFirst() { SDL_QuitSubSystem(kForkingSubsystems); }

GameWindow::GameWindow(const Options& options)
    : launch_(options, std::random_device()(), SystemLocalTime) {
  QuitOnHangUp();
  World& world = World::Current();
  // The workers mesh the first level while the window opens and the loading screen is up, which
  // stays until they are done and every way of drawing is rehearsed, and then over the level
  // while its picture is painted a part a frame: the level's first frame then has nothing to wait
  // for and no more to paint than any other.
  ApplyRemoteDefaults();
  MakeFirstScreen();
  world.HoldSceneLoads([this](int index) {
    if (index != kGameSceneIndex) return true;
    if (!MakeFirstScreen() || !isRehearsed_) return false;
    KeepLoadingScreenUp();
    return true;
  });

  graphics_.emplace(Graphics::Options{.title = "Wrigglet", .size = options.size});
  renderer_.emplace();
  renderer_->Open(graphics_->SizeInPixels());
  pointers_.emplace(*graphics_);
  SetIcon(graphics_->Window());
  world.screen = FitPlayArea(graphics_->SizeInPixels()).size;
  world.Service<Audio>().Attach(OpenAudioDevice());
  world.Service<Haptics>().Attach(OpenRumbleMotor());
  world.Service<Links>().Attach(OpenInSystemBrowser);
  LoadStartupScene();
  lastFrame_ = Clock::now();
}

void GameWindow::Run() {
  for (HandleEvents(); !closed_; HandleEvents()) {
    if (World::Current().IsPaused()) {
      std::this_thread::sleep_for(kPausedPoll);
    } else {
      PlayFrame();
    }
  }
}

void GameWindow::HandleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
  if (hungUp != 0) closed_ = true;
}

void GameWindow::Handle(const SDL_Event& event) {
  const auto isWindow = [&](SDL_WindowEventID what) {
    return event.type == SDL_WINDOWEVENT && event.window.event == what;
  };
  // SDL reports SIGINT and SIGTERM as a request to quit, too.
  if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) {
    closed_ = true;
  } else if (event.type == SDL_APP_WILLENTERBACKGROUND || isWindow(SDL_WINDOWEVENT_MINIMIZED) ||
             isWindow(SDL_WINDOWEVENT_HIDDEN)) {
    SetPaused(true);
  } else if (event.type == SDL_APP_DIDENTERFOREGROUND || isWindow(SDL_WINDOWEVENT_RESTORED) ||
             isWindow(SDL_WINDOWEVENT_MAXIMIZED) || isWindow(SDL_WINDOWEVENT_SHOWN)) {
    SetPaused(false);
  } else if (const auto pointer = pointers_->Translate(event)) {
    Input::Current().Feed(*pointer);
  }
}

void GameWindow::SetPaused(bool paused) {
  if (paused) {
    for (const PointerEvent& lifted : pointers_->CancelAll()) Input::Current().Feed(lifted);
  }
  launch_.SetPaused(paused);
  lastFrame_ = Clock::now();
}

void GameWindow::PlayFrame() {
  const Clock::time_point now = Clock::now();
  const Seconds step = std::min<Seconds>(now - std::exchange(lastFrame_, now), kLongestStep);
  const glm::ivec2 size = graphics_->SizeInPixels();
  World::Current().screen = FitPlayArea(size).size;
  Step(step);
  if (World::Current().SceneIndex() == kGameSceneIndex) {
    Draw(size);
  } else {
    renderer_->DrawOpening(size);
    isRehearsed_ = !renderer_->Rehearse(size);
  }
  graphics_->Present();
  std::this_thread::sleep_until(now + kShortestFrame);
}

void GameWindow::KeepLoadingScreenUp() {
  World& world = World::Current();
  const Ref<Node> screen = world.Scene().Find(kLoadingScreenName);
  if (!screen) return;
  world.KeepAcrossScenes(*screen);
  screen->Get<Canvas>()->order = kOverEveryCanvas;
  world.Service<LoadingCover>().screen = screen;
  coveredFrames_ = 0;
}

void GameWindow::Draw(glm::ivec2 size) {
  const Ref<Node>& cover = World::Current().Service<LoadingCover>().screen;
  if (!cover) {
    renderer_->Draw(size);
    return;
  }
  renderer_->DrawCovered(size);
  // The frame that built the scene has done enough. Parts are painted while the first screen is
  // still being built, and painted again should it change their look. The cover goes at the end
  // of the next step, before the frame that shows what lay under it.
  const float painted = coveredFrames_ > 0 ? renderer_->PaintAhead(size) : 0;
  World::Current().Service<FirstScreenMade>().share = painted;
  const bool isReady = painted >= 1 && IsFirstScreenBuilt();
  if (isReady || ++coveredFrames_ > kMostCoveredFrames) cover->Destroy();
}

void GameWindow::Step(Seconds time) {
  const auto isInGame = [] { return World::Current().SceneIndex() == kGameSceneIndex; };
  const bool wasInGame = isInGame();
  launch_.Step(time.count());
  const bool isCovered = static_cast<bool>(World::Current().Service<LoadingCover>().screen);
  if (wasInGame && !isCovered) return;
  // The loading screen stays up until there is a whole level or map to take its place, built in
  // steps of a usual frame: at once where the loading screen goes with the frame, and where it is
  // kept up over the first screen, as many steps a frame as are quick.
  const Clock::time_point start = Clock::now();
  for (int left = kMostOpeningSteps; left > 0 && isInGame() && !IsFirstScreenBuilt(); --left) {
    if (isCovered && Clock::now() - start > kQuickSteps) break;
    launch_.Step(kUsualStep.count());
  }
}

}  // namespace wrigglet
