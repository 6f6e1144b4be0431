#include "engine/draw/paint/backstage.h"

#define EGL_EGL_PROTOTYPES 1
#include <array>
#include <exception>
#include <functional>

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/base/log.h"
#include "engine/draw/paint/asset_cache.h"
#include "engine/draw/paint/rehearsal.h"
#include "engine/ui/painter.h"

namespace wrigglet {
namespace {

/// The driver puts what it compiles into its cache a while after, from threads of the lowest
/// priority. A frame that takes a part's steps much sooner compiles them anew.
constexpr std::chrono::milliseconds kCacheWriting{150};

}  // namespace

/// The driver without a window system: its contexts draw only into pictures of their own.
class Backstage::Display {
 public:
  Display() {
    const auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getDisplay == nullptr) return;
    display_ = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display_ == EGL_NO_DISPLAY || eglInitialize(display_, nullptr, nullptr) != EGL_TRUE) {
      display_ = EGL_NO_DISPLAY;
      return;
    }
    // Any kind of surface will do, since it draws into none.
    constexpr std::array<EGLint, 5> kEs3{EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE,
                                         EGL_PBUFFER_BIT, EGL_NONE};
    EGLint configs = 0;
    if (eglChooseConfig(display_, kEs3.data(), &config_, 1, &configs) != EGL_TRUE || configs < 1) {
      config_ = nullptr;
    }
  }
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display() {
    if (display_ != EGL_NO_DISPLAY) eglTerminate(display_);
  }

  /// Runs `draw` on this thread with a context of its own, unless none can be made.
  void InContext(const std::function<void()>& draw) const {
    if (config_ == nullptr) return;
    eglBindAPI(EGL_OPENGL_ES_API);
    constexpr std::array<EGLint, 5> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3,
                                             EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display_, config_, EGL_NO_CONTEXT, kVersion.data());
    if (context == EGL_NO_CONTEXT) return;
    if (eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context) == EGL_TRUE) {
      try {
        const WithoutWorld withoutWorld;
        draw();
        glFinish();
      } catch (const std::exception& error) {
        LogWarning("the shaders could not be rehearsed ahead: {}", error.what());
      }
      eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    eglDestroyContext(display_, context);
    eglReleaseThread();
  }

 private:
  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLConfig config_ = nullptr;
};

Backstage::Backstage(glm::ivec2 worldSize)
    : parts_(Rehearsal::Parts()),
      partEnded_(std::make_unique<std::atomic<Clock::time_point>[]>(parts_.size())),
      partsLeft_(static_cast<int>(parts_.size())),
      thread_([this, worldSize] { Rehearse(worldSize); }) {}

Backstage::~Backstage() = default;

// Opening the display takes a while too.
void Backstage::Rehearse(glm::ivec2 worldSize) {
  const Display display;
  std::vector<std::jthread> parts;
  parts.emplace_back([this, &display] { RehearseInterface(display); });
  for (std::size_t part = 0; part < parts_.size(); ++part) {
    parts.emplace_back([this, &display, part, worldSize] {
      RehearseScenes(display, parts_[part].first, parts_[part].second, worldSize);
      partEnded_[part] = Clock::now();
      --partsLeft_;
    });
  }
}

bool Backstage::IsReadyFor(int scene) const {
  // Read first: a part that ends meanwhile is then seen to have ended.
  const bool isAllOver = IsOver();
  for (std::size_t part = 0; part < parts_.size(); ++part) {
    if (scene < parts_[part].first || scene >= parts_[part].second) continue;
    const Clock::time_point ended = partEnded_[part];
    if (ended == Clock::time_point{}) return false;
    return isAllOver || Clock::now() - ended >= kCacheWriting;
  }
  return isAllOver;
}

void Backstage::RehearseInterface(const Display& display) {
  display.InContext([] {
    const gl::RenderTarget frame({1, 1}, GL_LINEAR, gl::Holding::AsWindow);
    UiPainter painter;
    while (painter.RehearseNext()) {
    }
  });
  isInterfaceRehearsed_ = true;
}

void Backstage::RehearseScenes(const Display& display, int first, int end, glm::ivec2 worldSize) {
  display.InContext([first, end, worldSize] {
    DrawCounts counts;
    ScreenPainter screen(counts);
    ViewPainter views(counts, screen);
    Rehearsal rehearsal(first, end);
    while (rehearsal.DrawNext(views, screen, worldSize)) {
    }
  });
}

}  // namespace wrigglet
