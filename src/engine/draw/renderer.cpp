#include "engine/draw/renderer.h"

#include <optional>

#include "engine/draw/graphics.h"
#include "engine/draw/look_ahead.h"
#include "engine/draw/paint/darkroom.h"
#include "engine/draw/paint/screen_painter.h"
#include "engine/draw/paint/view_painter.h"
#include "engine/draw/stage.h"
#include "engine/ui/painter.h"
#include "engine/world/world.h"

namespace wrigglet {
namespace {

constexpr Color kBarColor = Rgb(0x2b2238);
constexpr GLuint kWindowFramebuffer = 0;

void ClearTo(Color color) { glClearBufferfv(GL_COLOR, 0, &color.r); }

View ViewOf(const Camera& camera) {
  const Transform placement = camera.GetNode().Global();
  return {.viewProjection = camera.ViewProjection(),
          .position = placement.position,
          .rotation = placement.rotation,
          .orthographic = camera.orthographic};
}

}  // namespace

class Renderer::Passes final : public Overlay {
 public:
  void Draw(GLuint framebuffer, glm::ivec2 windowSize) {
    const PlayArea area = FitPlayArea(windowSize);
    counts_ = {};
    if (!frame_ || frame_->Size() != area.size) frame_.emplace(area.size);
    window_ = {.framebuffer = framebuffer, .area = area, .hasBars = area.size != windowSize};
    straight_ = PaintWorld();
    PrepareOverlay();
    interface_.Paint(World::Current(), *this);
    if (!straight_) Show();
    views_.EndFrame();
  }

  /// Sets the workers on everything in view at once, rather than on one thing after another.
  void RequestWhatIsInView() {
    for (const Ref<Camera>& camera : Stage::Current().Cameras()) {
      Gather(*camera, DrawList::Patience::LeaveOut);
    }
  }

  void LookAhead() {
    Node& scene = World::Current().Scene();
    if (lookedInto_.Get() == &scene) return;
    lookedInto_ = scene;
    PrepareEverythingUnder(scene);
  }

  glm::ivec2 Size() const override { return frame_->Size(); }
  DrawCounts& Counts() override { return counts_; }

  Pixels Develop(const Picture& picture) override {
    Pixels pixels = darkroom_.Develop(picture);
    PrepareOverlay();
    return pixels;
  }

 private:
  void Gather(const Camera& camera, DrawList::Patience patience) {
    list_.Reset(ViewOf(camera), patience);
    for (const Drawable* drawable : Stage::Current().Drawables()) {
      if (camera.Sees(drawable->GetNode().Layer())) drawable->AddTo(list_);
    }
  }

  /// Whether it went straight into the window, rather than into `frame_`.
  bool PaintWorld() {
    const std::vector<Ref<Camera>> cameras = Stage::Current().Cameras();
    if (cameras.empty()) {
      frame_->Bind();
      ClearTo(kBarColor);
      return false;
    }
    if (!drawn_ || drawn_->Size() != frame_->Size()) {
      drawn_.emplace(frame_->Size());
      resolved_.emplace(frame_->Size());
    }
    std::optional<Backdrop> backdrop;
    float blurSize = 1;
    for (const Ref<Camera>& camera : cameras) {
      Gather(*camera, DrawList::Patience::Wait);
      if (camera == cameras.front()) {
        backdrop = views_.KeptScenery(list_, frame_->Size(), camera->viewport, camera->background);
      }
      if (camera == cameras.front() && backdrop) {
        views_.PaintOverBackdrop(list_, *drawn_);
      } else {
        if (camera == cameras.front()) ClearForFirstCamera(*camera);
        views_.Paint(list_, *drawn_, camera->viewport, camera->background);
      }
      blurSize = std::max(blurSize, list_.blurSize);
    }
    if (!backdrop) {
      drawn_->ResolveInto(*frame_);
      screen_.Blur(*frame_, blurSize);
      return false;
    }
    // A blur reads the picture that it changes, which the window cannot give.
    const bool straight = blurSize <= 1;
    drawn_->ResolveInto(*resolved_);
    if (straight) {
      glDisable(GL_SCISSOR_TEST);
      glBindFramebuffer(GL_FRAMEBUFFER, window_.framebuffer);
      if (window_.hasBars) ClearTo(kBarColor);
      BindWindow();
    } else {
      frame_->Bind();
    }
    screen_.Compose(resolved_->GetTexture(), *backdrop);
    screen_.Blur(*frame_, blurSize);
    return straight;
  }

  /// Later drawing goes into the play area of the window.
  void BindWindow() const {
    glBindFramebuffer(GL_FRAMEBUFFER, window_.framebuffer);
    const PlayArea& area = window_.area;
    glViewport(area.origin.x, area.origin.y, area.size.x, area.size.y);
  }

  /// What it leaves out is behind the play area.
  void ClearForFirstCamera(const Camera& camera) {
    if (camera.background && camera.viewport == Viewport{}) return;
    drawn_->Bind();
    ClearTo(kBarColor);
  }

  void PrepareOverlay() {
    if (straight_) {
      BindWindow();
    } else {
      frame_->Bind();
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }

  void Show() {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, window_.framebuffer);
    if (window_.hasBars) ClearTo(kBarColor);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_->Id());
    const PlayArea& area = window_.area;
    const glm::ivec2 end = area.origin + area.size;
    glBlitFramebuffer(0, 0, area.size.x, area.size.y, area.origin.x, area.origin.y, end.x, end.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }

  /// Where this frame goes.
  struct Window {
    GLuint framebuffer = kWindowFramebuffer;
    PlayArea area;
    bool hasBars = false;
  };

  DrawCounts counts_;
  Ref<Node> lookedInto_;
  DrawList list_;
  ScreenPainter screen_{counts_};
  ViewPainter views_{counts_};
  Darkroom darkroom_{views_};
  UiPainter interface_;
  /// The world as drawn this frame, over nothing where the kept scenery will show.
  std::optional<gl::SmoothTarget> drawn_;
  std::optional<gl::RenderTarget> resolved_;
  /// The world and the interface, unless they can go straight into the window.
  std::optional<gl::RenderTarget> frame_;
  Window window_;
  /// Whether this frame goes straight into the window.
  bool straight_ = false;
};

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}
Renderer::~Renderer() = default;

void Renderer::Draw(glm::ivec2 windowSize) {
  passes_->RequestWhatIsInView();
  passes_->LookAhead();
  passes_->Draw(kWindowFramebuffer, windowSize);
}

Pixels Renderer::Screenshot(glm::ivec2 windowSize) {
  const gl::RenderTarget window(windowSize);
  passes_->RequestWhatIsInView();
  passes_->Draw(window.Id(), windowSize);
  return window.Read();
}

DrawCounts Renderer::Counts() const { return passes_->Counts(); }

}  // namespace wrigglet
