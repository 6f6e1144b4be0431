#include "engine/draw/renderer.h"

#include <optional>

#include "engine/draw/graphics.h"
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
  void Draw(GLuint framebuffer, glm::ivec2 windowSize, DrawList::Patience patience) {
    const PlayArea area = FitPlayArea(windowSize);
    Begin(area.size, patience);
    PaintWorld();
    PrepareOverlay();
    interface_.Paint(World::Current(), *this);
    Show(framebuffer, area, area.size != windowSize);
    views_.EndFrame();
    darkroom_.EndFrame();
  }

  /// Sets the workers on everything in the world at once, rather than on one thing after another.
  void RequestAssets() {
    for (const Ref<Camera>& camera : Stage::Current().Cameras()) {
      Gather(*camera, DrawList::Patience::LeaveOut);
    }
  }

  bool IsComplete() const { return complete_; }

  glm::ivec2 Size() const override { return frame_->Size(); }
  DrawCounts& Counts() override { return counts_; }

  const Pixels* Develop(const Picture& picture) override {
    const Pixels* pixels = darkroom_.Develop(picture, patience_);
    complete_ = complete_ && pixels != nullptr;
    PrepareOverlay();
    return pixels;
  }

 private:
  void Begin(glm::ivec2 size, DrawList::Patience patience) {
    counts_ = {};
    complete_ = true;
    patience_ = patience;
    if (frame_ && frame_->Size() == size) return;
    frame_.emplace(size);
    world_.emplace(size);
  }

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
    if (!cameras.front()->background || cameras.front()->viewport != Viewport{}) {
      world_->Bind();
      ClearTo(kBarColor);
    }
    float blurSize = 1;
    for (const Ref<Camera>& camera : cameras) {
      Gather(*camera, patience_);
      views_.Paint(list_, *world_, camera->viewport, camera->background);
      complete_ = complete_ && list_.IsComplete();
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
  bool complete_ = true;
  DrawList::Patience patience_ = DrawList::Patience::LeaveOut;
  DrawList list_;
  ScreenPainter screen_{counts_};
  ViewPainter views_{counts_, screen_};
  Darkroom darkroom_{views_};
  UiPainter interface_;
  std::optional<gl::SmoothTarget> world_;
  std::optional<gl::RenderTarget> frame_;
};

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}
Renderer::~Renderer() = default;

void Renderer::Draw(glm::ivec2 windowSize) {
  passes_->Draw(kWindowFramebuffer, windowSize, DrawList::Patience::LeaveOut);
}

Pixels Renderer::Screenshot(glm::ivec2 windowSize) {
  const gl::RenderTarget window(windowSize);
  passes_->RequestAssets();
  passes_->Draw(window.Id(), windowSize, DrawList::Patience::Wait);
  return window.Read();
}

DrawCounts Renderer::Counts() const { return passes_->Counts(); }
bool Renderer::IsComplete() const { return passes_->IsComplete(); }

}  // namespace wrigglet
