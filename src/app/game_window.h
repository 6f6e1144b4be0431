// The game as a player gets it: in a window, with sound, until it is closed.
#pragma once

#include <chrono>
#include <optional>

#include "app/launch.h"
#include "app/pointer_events.h"
#include "engine/draw/graphics.h"
#include "engine/draw/renderer.h"

namespace wrigglet {

class GameWindow {
 public:
  explicit GameWindow(const Options& options);

  /// Returns when the window is closed or the process is told to end.
  void Run();
  /// One turn of `Run`, while the window is not minimised.
  void PlayFrame();

 private:
  using Clock = std::chrono::steady_clock;

  void HandleEvents();
  void Handle(const SDL_Event& event);
  void SetPaused(bool paused);
  void Step(Seconds time);
  void KeepLoadingScreenUp();
  void Draw(glm::ivec2 size);

  struct HeapsLimited {
    HeapsLimited() { KeepFreedMemoryAtHand(); }
  };

  /// SDL starts its display and sound before the meshing threads do. Starting them may fork a
  /// helper (a session bus, a sound server), and a child forked while other threads hold the heap's
  /// locks can hang before it runs the helper, and the game with it.
  struct SubsystemsFirst {
    SubsystemsFirst();
    ~SubsystemsFirst();
    SubsystemsFirst(const SubsystemsFirst&) = delete;
    SubsystemsFirst& operator=(const SubsystemsFirst&) = delete;
  };

  HeapsLimited heapsLimited_;
  SubsystemsFirst subsystemsFirst_;
  // The world's sound and rumble devices must close before the window takes SDL with it. The
  // window opens after the save is read, so that meshing can begin first.
  std::optional<Graphics> graphics_;
  Launch launch_;
  std::optional<Renderer> renderer_;
  std::optional<PointerEvents> pointers_;
  Clock::time_point lastFrame_;
  bool isRehearsed_ = false;
  /// Frames drawn under the loading screen since the game scene was built.
  int coveredFrames_ = 0;
  bool closed_ = false;
};

}  // namespace wrigglet
