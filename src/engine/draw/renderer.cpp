#include "engine/draw/renderer.h"

#include <optional>

#include "engine/draw/graphics.h"
#include "engine/draw/look_ahead.h"
#include "engine/draw/paint/darkroom.h"
#include "engine/draw/paint/rehearsal.h"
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
    PaintWorld();
    PrepareOverlay();
    interface_.Paint(World::Current(), *this);
    Show(framebuffer, area, area.size != windowSize);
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

  bool Rehearse() {
    if (!rehearsal_) return false;
    if (rehearsal_->DrawNext(views_, screen_)) return true;
    rehearsal_.reset();
    return false;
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

  void PaintWorld() {
    const std::vector<Ref<Camera>> cameras = Stage::Current().Cameras();
    if (cameras.empty()) {
      frame_->Bind();
      ClearTo(kBarColor);
      return;
    }
    if (!world_ || world_->Size() != frame_->Size()) world_.emplace(frame_->Size());
    if (!cameras.front()->background || cameras.front()->viewport != Viewport{}) {
      world_->Bind();
      ClearTo(kBarColor);
    }
    float blurSize = 1;
    for (const Ref<Camera>& camera : cameras) {
      Gather(*camera, DrawList::Patience::Wait);
      views_.Paint(list_, *world_, camera->viewport, camera->background);
      blurSize = std::max(blurSize, list_.blurSize);
    }
    world_->ResolveInto(*frame_);
    screen_.Blur(*frame_, blurSize);
  }

  void PrepareOverlay() {
    frame_->Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }

  void Show(GLuint framebuffer, const PlayArea& area, bool hasBars) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    if (hasBars) ClearTo(kBarColor);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_->Id());
    const glm::ivec2 end = area.origin + area.size;
    glBlitFramebuffer(0, 0, area.size.x, area.size.y, area.origin.x, area.origin.y, end.x, end.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }

  DrawCounts counts_;
  Ref<Node> lookedInto_;
  DrawList list_;
  ScreenPainter screen_{counts_};
  ViewPainter views_{counts_, screen_};
  Darkroom darkroom_{views_};
  UiPainter interface_;
  std::optional<Rehearsal> rehearsal_{std::in_place};
  std::optional<gl::SmoothTarget> world_;
  std::optional<gl::RenderTarget> frame_;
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

bool Renderer::Rehearse() { return passes_->Rehearse(); }

DrawCounts Renderer::Counts() const { return passes_->Counts(); }

}  // namespace wrigglet
