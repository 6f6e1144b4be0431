#include "engine/draw/paint/backstage.h"

#define EGL_EGL_PROTOTYPES 1
#include <array>
#include <exception>

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/base/log.h"
#include "engine/draw/paint/asset_cache.h"
#include "engine/draw/paint/rehearsal.h"
#include "engine/ui/painter.h"

namespace wrigglet {
namespace {

/// A context that draws only into pictures of its own: it needs no window, nor a display.
class WindowlessContext {
 public:
  WindowlessContext() {
    const auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getDisplay == nullptr) return;
    display_ = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display_ == EGL_NO_DISPLAY || eglInitialize(display_, nullptr, nullptr) != EGL_TRUE) {
      display_ = EGL_NO_DISPLAY;
      return;
    }
    eglBindAPI(EGL_OPENGL_ES_API);
    // Any kind of surface will do, since it draws into none.
    constexpr std::array<EGLint, 5> kEs3{EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE,
                                         EGL_PBUFFER_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    if (eglChooseConfig(display_, kEs3.data(), &config, 1, &configs) != EGL_TRUE || configs < 1) {
      return;
    }
    constexpr std::array<EGLint, 5> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3,
                                             EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, kVersion.data());
    if (context_ != EGL_NO_CONTEXT &&
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) != EGL_TRUE) {
      eglDestroyContext(display_, context_);
      context_ = EGL_NO_CONTEXT;
    }
  }
  WindowlessContext(const WindowlessContext&) = delete;
  WindowlessContext& operator=(const WindowlessContext&) = delete;
  ~WindowlessContext() {
    if (context_ != EGL_NO_CONTEXT) {
      eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      eglDestroyContext(display_, context_);
    }
    if (display_ != EGL_NO_DISPLAY) eglTerminate(display_);
    eglReleaseThread();
  }

  explicit operator bool() const { return context_ != EGL_NO_CONTEXT; }

 private:
  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLContext context_ = EGL_NO_CONTEXT;
};

}  // namespace

Backstage::Backstage(glm::ivec2 worldSize) : thread_([this, worldSize] { Rehearse(worldSize); }) {}

Backstage::~Backstage() = default;

void Backstage::Rehearse(glm::ivec2 worldSize) {
  try {
    const WithoutWorld withoutWorld;
    const WindowlessContext context;
    if (context) {
      const gl::RenderTarget frame(Rehearsal::Miniature(worldSize));
      UiPainter().Rehearse();
      isInterfaceRehearsed_ = true;
      DrawCounts counts;
      ScreenPainter screen(counts);
      ViewPainter views(counts, screen);
      Rehearsal rehearsal;
      while (rehearsal.DrawNext(views, screen, worldSize)) {
      }
      glFinish();
    }
  } catch (const std::exception& error) {
    LogWarning("the shaders could not be rehearsed ahead: {}", error.what());
  }
  isInterfaceRehearsed_ = true;
  isOver_ = true;
}

}  // namespace wrigglet
