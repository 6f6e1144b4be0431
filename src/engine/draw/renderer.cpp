#include "engine/draw/renderer.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/draw/gl/ways.h"
#include "engine/draw/graphics.h"
#include "engine/draw/look_ahead.h"
#include "engine/draw/paint/backstage.h"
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
constexpr auto kQuickScenes = std::chrono::milliseconds(4);
constexpr GLuint kWindowFramebuffer = 0;

void ClearTo(Color color) { glClearBufferfv(GL_COLOR, 0, &color.r); }

/// Copies all of the picture bound for reading to a place of the same size.
void CopyWhole(glm::ivec2 size, glm::ivec2 from, glm::ivec2 to) {
  gl::NoteCopy(gl::PictureKind(size, GL_RGBA8, GL_NEAREST));
  glBlitFramebuffer(from.x, from.y, from.x + size.x, from.y + size.y, to.x, to.y, to.x + size.x,
                    to.y + size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

View ViewOf(const Camera& camera, float widen) {
  const Transform placement = camera.GetNode().Global();
  return {.viewProjection = camera.ViewProjection(widen),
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
    const glm::ivec2 worldSize = WorldSize(windowSize);
    const bool isWide = worldSize != area.size;
    if (!isWide) {
      wide_.reset();
    } else if (!wide_ || wide_->Size() != worldSize) {
      wide_.emplace(worldSize);
    }
    PaintWorld(isWide ? *wide_ : *frame_);
    if (isWide) CopyMiddle(*wide_, *frame_);
    PrepareOverlay();
    interface_.Paint(World::Current(), *this);
    Show(framebuffer, area, windowSize);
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

  /// Until the interface has been rehearsed backstage, the window shows the bars' colour alone:
  /// the frames go on, and the interface's first frame finds its shaders compiled. The first of
  /// these frames rehearses the copy into the window, which has no context but this one.
  bool ShowsBareWindow(GLuint framebuffer, glm::ivec2 windowSize) {
    if (!rehearsal_) return false;
    BeginRehearsing(framebuffer, windowSize);
    if (backstage_->IsInterfaceRehearsed()) return false;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, windowSize.x, windowSize.y);
    ClearTo(kBarColor);
    return true;
  }

  bool Rehearse(glm::ivec2 windowSize) {
    if (!rehearsal_) return PrepareWorldTarget(windowSize);
    BeginRehearsing(kWindowFramebuffer, windowSize);
    // What the driver has compiled already is quick to draw, so a frame goes on until a scene
    // takes a while.
    const auto start = std::chrono::steady_clock::now();
    while (backstage_->IsOver(rehearsal_->Next())) {
      if (!rehearsal_->DrawNext(views_, screen_, WorldSize(windowSize))) break;
      if (std::chrono::steady_clock::now() - start > kQuickScenes) return true;
    }
    if (rehearsal_->Next() < Rehearsal::Count()) return true;
    rehearsal_.reset();
    backstage_.reset();
    return true;
  }

  /// The target that the world is drawn into takes a while to make at a large size, so it is made
  /// before the first frame that draws a world. True if it had to be.
  bool PrepareWorldTarget(glm::ivec2 windowSize) {
    const glm::ivec2 size = WorldSize(windowSize);
    if (world_ && world_->Size() == size) return false;
    world_.emplace(size);
    return true;
  }

  /// A window wider than the play area shows the world beside it too; the interface keeps to the
  /// play area.
  static glm::ivec2 WorldSize(glm::ivec2 windowSize) {
    const glm::ivec2 area = FitPlayArea(windowSize).size;
    return {std::max(windowSize.x, area.x), area.y};
  }

  glm::ivec2 Size() const override { return frame_->Size(); }
  DrawCounts& Counts() override { return counts_; }

  Pixels Develop(const Picture& picture) override {
    Pixels pixels = darkroom_.Develop(picture);
    PrepareOverlay();
    return pixels;
  }

 private:
  void Gather(const Camera& camera, DrawList::Patience patience, float widen = 1) {
    list_.Reset(ViewOf(camera, widen), patience);
    for (const Drawable* drawable : Stage::Current().Drawables()) {
      if (camera.Sees(drawable->GetNode().Layer())) drawable->AddTo(list_);
    }
  }

  void PaintWorld(const gl::RenderTarget& into) {
    const std::vector<Ref<Camera>> cameras = Stage::Current().Cameras();
    if (cameras.empty()) {
      into.Bind();
      ClearTo(kBarColor);
      return;
    }
    if (!world_ || world_->Size() != into.Size()) world_.emplace(into.Size());
    if (!cameras.front()->background || cameras.front()->viewport != Viewport{}) {
      world_->Bind();
      ClearTo(kBarColor);
    }
    const float widen = static_cast<float>(into.Size().x) / static_cast<float>(frame_->Size().x);
    float blurSize = 1;
    for (const Ref<Camera>& camera : cameras) {
      Gather(*camera, DrawList::Patience::Wait, widen);
      views_.Paint(list_, *world_, camera->viewport, camera->background);
      blurSize = std::max(blurSize, list_.blurSize);
    }
    world_->ResolveInto(into);
    screen_.Blur(into, blurSize);
  }

  void BeginRehearsing(GLuint framebuffer, glm::ivec2 windowSize) {
    if (backstage_) return;
    backstage_.emplace(WorldSize(windowSize));
    RehearseShowing(framebuffer, windowSize);
  }

  static void RehearseShowing(GLuint framebuffer, glm::ivec2 windowSize) {
    for (const glm::ivec2 shown : {FitPlayArea(windowSize).size, WorldSize(windowSize)}) {
      const gl::RenderTarget miniature(Rehearsal::Miniature(shown));
      glBindFramebuffer(GL_READ_FRAMEBUFFER, miniature.Id());
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
      CopyWhole(miniature.Size(), glm::ivec2(0), glm::ivec2(0));
    }
  }

  static void CopyMiddle(const gl::RenderTarget& from, const gl::RenderTarget& into) {
    const int left = (from.Size().x - into.Size().x) / 2;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into.Id());
    CopyWhole(into.Size(), {left, 0}, glm::ivec2(0));
  }

  void PrepareOverlay() {
    frame_->Bind();
    UseInterfaceState();
  }

  void Show(GLuint framebuffer, const PlayArea& area, glm::ivec2 windowSize) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    if (area.size != windowSize) ClearTo(kBarColor);
    if (wide_) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, wide_->Id());
      CopyWhole(wide_->Size(), glm::ivec2(0), {0, area.origin.y});
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_->Id());
    CopyWhole(area.size, glm::ivec2(0), area.origin);
  }

  DrawCounts counts_;
  Ref<Node> lookedInto_;
  DrawList list_;
  ScreenPainter screen_{counts_};
  ViewPainter views_{counts_, screen_};
  Darkroom darkroom_{views_};
  UiPainter interface_;
  std::optional<Rehearsal> rehearsal_{std::in_place};
  std::optional<Backstage> backstage_;
  std::optional<gl::SmoothTarget> world_;
  std::optional<gl::RenderTarget> frame_;
  /// The world across a window that is wider than the play area.
  std::optional<gl::RenderTarget> wide_;
};

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}
Renderer::~Renderer() = default;

void Renderer::Draw(glm::ivec2 windowSize) {
  passes_->RequestWhatIsInView();
  passes_->LookAhead();
  passes_->Draw(kWindowFramebuffer, windowSize);
}

void Renderer::DrawOpening(glm::ivec2 windowSize) {
  if (!passes_->ShowsBareWindow(kWindowFramebuffer, windowSize)) Draw(windowSize);
}

Pixels Renderer::Screenshot(glm::ivec2 windowSize) {
  const gl::RenderTarget window(windowSize);
  passes_->RequestWhatIsInView();
  passes_->Draw(window.Id(), windowSize);
  return window.Read();
}

bool Renderer::Rehearse(glm::ivec2 windowSize) { return passes_->Rehearse(windowSize); }

DrawCounts Renderer::Counts() const { return passes_->Counts(); }

}  // namespace wrigglet
