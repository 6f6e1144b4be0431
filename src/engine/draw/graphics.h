// The game's window and its OpenGL ES 3.0 context. Nothing else in the game needs one to run.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <glm/ext/vector_int2.hpp>

struct SDL_Window;

namespace wrigglet {

/// There is no display, no OpenGL ES 3.0, or the driver refuses something. The message is one line
/// that can be shown to the player.
class GraphicsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Graphics {
 public:
  struct Options {
    std::string title;
    glm::ivec2 size{540, 960};
    /// False for tools and tests: nothing appears, and no display is needed.
    bool visible = true;
  };

  /// Starts SDL's video (and with it, events). Throws `GraphicsError`.
  explicit Graphics(const Options& options);

  SDL_Window* Window() const { return window_.get(); }
  /// The window's drawable size, which on a dense display is larger than its size in points.
  glm::ivec2 SizeInPixels() const;
  /// Shows what has been drawn, waiting for the display's refresh where the driver can.
  void Present();

 private:
  class Video {
   public:
    explicit Video(bool visible);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

/// Sets how the C library keeps freed memory for the driver's threads. `Graphics` calls it, but it
/// must come before any other thread starts, so a program that starts some first calls it first.
void KeepFreedMemoryAtHand();

/// The part of a window in which the game is shown, in pixels from the window's bottom left.
struct PlayArea {
  glm::ivec2 origin{0};
  glm::ivec2 size{0};
};

/// All of a window whose shape is between 9:21 and 3:4; of any other, the middle. The world is also
/// drawn beside it in a wider window, and a taller one gets bars above and below.
PlayArea FitPlayArea(glm::ivec2 windowSize);

}  // namespace wrigglet
