#include "engine/draw/graphics.h"

#include <algorithm>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>
#include <glm/common.hpp>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace wrigglet {
namespace {

constexpr glm::ivec2 kWidestShape{3, 4};
constexpr glm::ivec2 kTallestShape{9, 21};
constexpr glm::ivec2 kSmallestWindow{135, 240};
/// In pixels. A window that misses a shape only by rounding gets no bars.
constexpr int kThinnestBars = 3;
constexpr const char* kNoDisplayDriver = "offscreen";

[[noreturn]] void Fail(std::string_view what) {
  throw GraphicsError(fmt::format("{} ({})", what, SDL_GetError()));
}

/// SDL falls back to drivers that show nothing, which only somebody who asked for one wants.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (driver == kNoDisplayDriver || driver == "dummy") &&
         (wanted == nullptr || driver != wanted);
}

SDL_Window* OpenWindow(const Graphics::Options& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  // Solid things are drawn off screen, so the window needs no depth of its own.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const Uint32 manner =
      options.visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       options.size.x, options.size.y, SDL_WINDOW_OPENGL | manner);
  if (window == nullptr) Fail("cannot open a window for OpenGL ES 3.0");
  const glm::ivec2 smallest = glm::min(kSmallestWindow, options.size);
  SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
  return window;
}

}  // namespace

Graphics::Video::Video(bool visible) {
  KeepFreedMemoryAtHand();
  if (!visible) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kNoDisplayDriver, SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display is available");
  if (FellBackToNoDisplay()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw GraphicsError("no display is available");
  }
}

Graphics::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Graphics::Graphics(const Options& options)
    : video_(options.visible),
      window_(OpenWindow(options), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
  if (!context_) Fail("OpenGL ES 3.0 is not available");
  if (options.visible) SDL_GL_SetSwapInterval(1);
}

glm::ivec2 Graphics::SizeInPixels() const {
  glm::ivec2 size{0};
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  return size;
}

void Graphics::Present() { SDL_GL_SwapWindow(window_.get()); }

/// Without a GPU the driver takes megabytes for every frame and frees them again. Were they handed
/// back to the system each time, a crowded level would take twice as long to draw. The threads
/// share four heaps, or each would keep that much at hand. With two, the drawing thread and the
/// driver's compilers queued for a heap behind the meshing workers, a thousand times in a launch,
/// which took a tenth longer for it. This must come before the driver starts its threads: once
/// there are more than a few heaps, the C library ignores a new limit.
void KeepFreedMemoryAtHand() {
#ifdef __GLIBC__
  constexpr int kMegabyte = 1 << 20;
  constexpr int kHeaps = 4;
  mallopt(M_TRIM_THRESHOLD, 32 * kMegabyte);
  mallopt(M_MMAP_THRESHOLD, kMegabyte);
  mallopt(M_ARENA_MAX, kHeaps);
#endif
}

PlayArea FitPlayArea(glm::ivec2 windowSize) {
  glm::ivec2 size{std::min(windowSize.x, windowSize.y * kWidestShape.x / kWidestShape.y),
                  std::min(windowSize.y, windowSize.x * kTallestShape.y / kTallestShape.x)};
  if (windowSize.x - size.x + windowSize.y - size.y <= kThinnestBars) size = windowSize;
  return {.origin = (windowSize - size) / 2, .size = glm::max(size, 1)};
}

}  // namespace wrigglet
