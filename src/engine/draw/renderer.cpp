#include "engine/draw/renderer.h"

#include <algorithm>
#include <chrono>
#include <list>
#include <optional>
#include <utility>

#include "engine/draw/gl/ways.h"
#include "engine/draw/graphics.h"
#include "engine/draw/look_ahead.h"
#include "engine/draw/paint/backstage.h"
#include "engine/draw/paint/damage.h"
#include "engine/draw/paint/darkroom.h"
#include "engine/draw/paint/rehearsal.h"
#include "engine/draw/paint/screen_painter.h"
#include "engine/draw/paint/view_changes.h"
#include "engine/draw/paint/view_painter.h"
#include "engine/draw/stage.h"
#include "engine/ui/painter.h"
#include "engine/world/world.h"

namespace wrigglet {
namespace {

constexpr Color kBarColor = Rgb(0x2b2238);
constexpr GLuint kWindowFramebuffer = 0;
constexpr auto kQuickSteps = std::chrono::milliseconds(4);
/// Of a world under a cover, a frame paints about as many pixels as a phone's screen holds, which
/// takes it a few milliseconds.
constexpr int kCoveredPixelsAFrame = 540 * 960;
/// A held cut shows the frame before for a quarter of a second at most, however large the window:
/// what is left of the scenery then is painted whole.
constexpr int kMostHeldFrames = 16;

// Painting a box of the world again draws again all that might touch it, and without a GPU the
// shapes cost the drawing thread more than the pixels of one box around them all.
// That holds over a kept picture of what stands still too: what moves is drawn again for each box
// it touches, and in a crowd it touches them all.
constexpr Damage::Costs kWorldCosts{.box = 96 * 96, .mostBoxes = 1};
// Painting a box of the frame copies the world and draws the interface over it.
constexpr Damage::Costs kFrameCosts{.box = 32 * 32, .mostBoxes = 12};

void ClearTo(Color color) { glClearBufferfv(GL_COLOR, 0, &color.r); }

/// Scene 0, which a window's context draws first, and then every part that is rehearsed backstage.
std::list<Rehearsal> WholeRehearsal() {
  std::list<Rehearsal> parts;
  parts.emplace_back(0, 1);
  for (const auto& [first, end] : Rehearsal::Parts()) parts.emplace_back(first, end);
  return parts;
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
  /// Unless `whole`, only what has changed since the last frame is painted again. A world that is
  /// `covered` is not painted at all.
  void Draw(GLuint framebuffer, glm::ivec2 windowSize, bool whole, bool covered = false) {
    const PlayArea area = FitPlayArea(windowSize);
    counts_ = {};
    PrepareFrameTargets(windowSize);
    whole = std::exchange(areFrameTargetsNew_, false) || whole;
    PaintWorld(whole, covered);
    PaintFrame(whole);
    Show(framebuffer, area, windowSize);
    views_.EndFrame();
    for (ViewChanges& changes : changes_) changes.EndFrame();
  }

  /// Sets the workers on everything in view at once, rather than on one thing after another.
  void RequestWhatIsInView() {
    for (const Ref<Camera>& camera : Stage::Current().Cameras()) {
      Gather(*camera, DrawList::Patience::LeaveOut, list_);
    }
  }

  void LookAhead() {
    Node& scene = World::Current().Scene();
    if (lookedInto_.Get() == &scene) return;
    lookedInto_ = scene;
    PrepareEverythingUnder(scene);
  }

  /// Paints the next part of what the first frame of the world would otherwise paint whole: its
  /// kept scenery. Returns how much of it is painted, 1 once all of it is.
  float PrepareWorld(glm::ivec2 windowSize) {
    PrepareWorldTarget(windowSize);
    const std::vector<Ref<Camera>> cameras = Stage::Current().Cameras();
    if (cameras.empty()) return 1;
    const Camera& first = *cameras.front();
    const glm::ivec2 size = WorldSize(windowSize);
    const float widen =
        static_cast<float>(size.x) / static_cast<float>(FitPlayArea(windowSize).size.x);
    Gather(first, DrawList::Patience::Wait, list_, widen);
    const int rows = std::max(1, kCoveredPixelsAFrame / size.x);
    isWorldWhole_ = false;
    return views_.KeepSceneryInParts(list_, *world_, first.viewport, first.background, rows);
  }

  /// While the stage holds a cut, shows the last frame again and paints the next part of the
  /// world's kept scenery, until it is whole. False for a frame that is drawn as usual: one after
  /// the hold, or where no frame of the window's size is on show to be held.
  bool HoldsFrame(GLuint framebuffer, glm::ivec2 windowSize) {
    const int cuts = Stage::Current().HeldCuts();
    if (std::exchange(heldCuts_, cuts) != cuts) {
      framesHeld_ = 0;
      paintedAhead_ = 0;
      isHolding_ = true;
    }
    if (!isHolding_) return false;
    const PlayArea area = FitPlayArea(windowSize);
    isHolding_ = !areFrameTargetsNew_ && frame_ && frame_->Size() == area.size &&
                 picture_->Size() == WorldSize(windowSize);
    if (!isHolding_) return false;
    counts_ = {.isHeld = true};
    const float painted = PrepareWorld(windowSize);
    // A view that changes while it is painted is painted anew, and then whole.
    isHolding_ = painted < 1 && painted > paintedAhead_ && ++framesHeld_ < kMostHeldFrames;
    paintedAhead_ = painted;
    Show(framebuffer, area, windowSize);
    return true;
  }

  /// Starts the rehearsal, rehearses the copy into the window, which has no context but this one,
  /// takes the first scene, which only resolves and copies as every frame does, and makes the
  /// targets that frames paint into. The first drawing on a context and a large target take a
  /// while, which is spent before the first frame.
  void Open(GLuint framebuffer, glm::ivec2 windowSize) {
    PrepareFrameTargets(windowSize);
    if (rehearsals_.empty()) return;
    BeginRehearsing(framebuffer, windowSize);
    Rehearsal& first = rehearsals_.front();
    if (first.Next() == 0) {
      while (first.DrawNext(views_, screen_, WorldSize(windowSize))) {
      }
      rehearsals_.pop_front();
    }
    PrepareWorldTarget(windowSize);
  }

  /// Until the interface has been rehearsed, backstage and then a material a frame on this
  /// context, the window shows the bars' colour alone: the frames go on, and the interface's first
  /// frame finds its shaders compiled.
  bool ShowsBareWindow(GLuint framebuffer, glm::ivec2 windowSize) {
    if (rehearsals_.empty() || isInterfaceShown_) return false;
    BeginRehearsing(framebuffer, windowSize);
    if (backstage_->IsInterfaceRehearsed()) {
      const gl::RenderTarget speck({1, 1}, GL_LINEAR, gl::Holding::AsWindow);
      speck.Bind();
      isFrameTaken_ = true;
      isInterfaceShown_ = !interface_.RehearseNext();
      if (isInterfaceShown_) return false;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, windowSize.x, windowSize.y);
    ClearTo(kBarColor);
    return true;
  }

  bool Rehearse(glm::ivec2 windowSize) {
    if (rehearsals_.empty()) return PrepareWorldTarget(windowSize);
    BeginRehearsing(kWindowFramebuffer, windowSize);
    // A frame that has rehearsed the interface, or shown it for the first time, has done enough.
    if (std::exchange(isFrameTaken_, false)) return true;
    // The driver compiles each way of drawing for this context too, though from its cache once
    // backstage has put it there, so a frame takes one step, and goes on only while its steps
    // are quick. The parts are taken as they are ready backstage, whatever their order, and each
    // to its end before the next, since a scene can draw on what the one before it kept.
    const auto start = std::chrono::steady_clock::now();
    for (auto part = rehearsals_.begin(); part != rehearsals_.end();) {
      if (part->IsOver()) {
        part = rehearsals_.erase(part);
      } else if (!backstage_->IsReadyFor(part->Next())) {
        ++part;
      } else {
        rehearsals_.splice(rehearsals_.begin(), rehearsals_, part);
        part = rehearsals_.begin();
        part->DrawNext(views_, screen_, WorldSize(windowSize));
        if (std::chrono::steady_clock::now() - start > kQuickSteps) return true;
      }
    }
    if (rehearsals_.empty()) backstage_.reset();
    return true;
  }

  /// The target that the world is drawn into takes a while to make at a large size, so it is made
  /// before the first frame that draws a world. True if it had to be.
  bool PrepareWorldTarget(glm::ivec2 windowSize) {
    return PrepareWorldOfSize(WorldSize(windowSize));
  }

  bool PrepareWorldOfSize(glm::ivec2 size) {
    if (world_ && world_->Size() == size) return false;
    world_.emplace(size);
    // What it holds is nothing that was painted.
    changes_.clear();
    isWorldWhole_ = false;
    return true;
  }

  /// Makes the pictures that every frame paints, unless they are of the window's size already.
  void PrepareFrameTargets(glm::ivec2 windowSize) {
    const glm::ivec2 area = FitPlayArea(windowSize).size;
    if (!frame_ || frame_->Size() != area) {
      frame_.emplace(area, GL_LINEAR, gl::Holding::AsWindow);
      areFrameTargetsNew_ = true;
    }
    const glm::ivec2 worldSize = WorldSize(windowSize);
    if (!picture_ || picture_->Size() != worldSize) {
      picture_.emplace(worldSize);
      areFrameTargetsNew_ = true;
      isPictureBare_ = false;
    }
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
  static void Gather(const Camera& camera, DrawList::Patience patience, DrawList& list,
                     float widen = 1) {
    list.Reset(ViewOf(camera, widen), patience);
    for (const Drawable* drawable : Stage::Current().Drawables()) {
      if (camera.Sees(drawable->GetNode().Layer())) drawable->AddTo(list);
    }
  }

  /// Into `picture_`, where the world is kept from frame to frame.
  void PaintWorld(bool whole, bool covered) {
    const gl::RenderTarget& into = *picture_;
    worldDamage_.Reset(into.Size(), kWorldCosts);
    const std::vector<Ref<Camera>> cameras = Stage::Current().Cameras();
    if (cameras.empty() || covered) {
      readsWorldSamples_ = false;
      isWorldWhole_ = false;
      // Nothing is painted over the bars' colour until the world shows again.
      if (std::exchange(isPictureBare_, true)) return;
      into.Bind();
      ClearTo(kBarColor);
      changes_.clear();
      worldDamage_.AddWhole();
      return;
    }
    isPictureBare_ = false;
    if (PrepareWorldOfSize(into.Size())) whole = true;
    lists_.resize(cameras.size());
    const float widen = static_cast<float>(into.Size().x) / static_cast<float>(frame_->Size().x);
    for (std::size_t index = 0; index < cameras.size(); ++index) {
      Gather(*cameras[index], DrawList::Patience::Wait, lists_[index], widen);
    }
    if (cameras.size() == 1) {
      views_.HoldStill(lists_.front(), *world_, cameras.front()->viewport,
                       cameras.front()->background);
      for (const PixelBox& box : views_.Mended()) worldDamage_.Add(box);
    }
    if (whole || wasBlurred_ || changes_.size() != cameras.size()) {
      worldDamage_.AddWhole();
    }
    changes_.resize(cameras.size());
    float blurSize = 1;
    for (std::size_t index = 0; index < cameras.size(); ++index) {
      const Camera& camera = *cameras[index];
      const DrawList& list = lists_[index];
      changes_[index].Compare(list, ViewPainter::PixelsOf(into.Size(), camera.viewport),
                              camera.background, worldDamage_);
      if (!views_.CanClip(list, *world_, camera.viewport, camera.background)) {
        worldDamage_.AddWhole();
      }
      blurSize = std::max(blurSize, list.blurSize);
    }
    // The blur spreads every change.
    if (blurSize > 1) worldDamage_.AddWhole();
    // The frame reads the world's samples, so the world has to be whole in them, except where the
    // picture is wanted too: for a blur, or for the world beside the play area.
    const bool readsSamples = world_->CanBeRead() && blurSize <= 1 && into.Size() == frame_->Size();
    const bool readBefore = std::exchange(readsWorldSamples_, readsSamples);
    // Samples are read only once they hold the whole world, and the picture once it is resolved
    // whole again.
    if (readsSamples ? !isWorldWhole_ : readBefore) worldDamage_.AddWhole();
    if (ScreenPainter::Hides(blurSize)) {
      isWorldWhole_ = false;
      PaintUnderBlur(cameras, blurSize);
      return;
    }
    const bool isWhole = worldDamage_.IsWhole();
    const gl::RenderTarget* resolved = readsSamples ? nullptr : &into;
    // Only what stands on the kept scenery needs smoothing.
    const Camera& first = *cameras.front();
    const std::optional<PixelBox> allStanding = cameras.size() == 1 && !readsSamples
                                                    ? std::optional(changes_.front().Standing())
                                                    : std::nullopt;
    isWorldWhole_ = isWorldWhole_ || isWhole;
    for (const PixelBox& box : worldDamage_.Boxes()) {
      const PixelBox standing = allStanding ? allStanding->Within(box) : box;
      if (standing != box &&
          views_.CopyScenery(lists_.front(), into, first.viewport, first.background, box)) {
        // The rest of the box is left as it was in the world's samples.
        isWorldWhole_ = false;
        if (!standing.IsEmpty()) PaintSmooth(cameras, *world_, resolved, standing, &standing);
        continue;
      }
      PaintSmooth(cameras, *world_, resolved, box, isWhole ? nullptr : &box);
    }
    screen_.Blur(into, blurSize);
    wasBlurred_ = blurSize > 1;
  }

  /// Under a blur that hides it, the world is painted only as large as the blur works on it.
  void PaintUnderBlur(const std::vector<Ref<Camera>>& cameras, float blurSize) {
    const glm::ivec2 small = ScreenPainter::Worked(picture_->Size());
    if (!smallWorld_ || smallWorld_->Size() != small) {
      smallWorld_.emplace(small);
      smallPicture_.emplace(small);
    }
    PaintSmooth(cameras, *smallWorld_, &*smallPicture_, {glm::ivec2(0), small}, nullptr);
    screen_.Blur(*smallPicture_, *picture_, blurSize);
    wasBlurred_ = true;
  }

  /// Paints `box` of the world into `smooth` with every sample, or with `clip` only that part of
  /// the cameras' views, and resolves it into the same box of `into`, if there is one.
  void PaintSmooth(const std::vector<Ref<Camera>>& cameras, const gl::SmoothTarget& smooth,
                   const gl::RenderTarget* into, const PixelBox& box, const PixelBox* clip) {
    if (!cameras.front()->background || cameras.front()->viewport != Viewport{}) {
      smooth.Bind();
      Scissor(box);
      ClearTo(kBarColor);
      glDisable(GL_SCISSOR_TEST);
    }
    for (std::size_t index = 0; index < cameras.size(); ++index) {
      views_.Paint(lists_[index], smooth, cameras[index]->viewport, cameras[index]->background,
                   clip);
    }
    // At once: drawing the next box can touch the samples along this one's edge.
    if (into != nullptr) CopyBox(smooth.Id(), smooth.Kind(), into->Id(), box, box.low);
  }

  /// The world's middle under the interface, in `frame_`, which is also kept from frame to frame.
  void PaintFrame(bool whole) {
    const glm::ivec2 size = frame_->Size();
    const int left = (picture_->Size().x - size.x) / 2;
    frameDamage_.Reset(size, kFrameCosts);
    if (whole || worldDamage_.IsWhole()) frameDamage_.AddWhole();
    for (const PixelBox& box : worldDamage_.Boxes()) {
      frameDamage_.Add({box.low - glm::ivec2(left, 0), box.high - glm::ivec2(left, 0)});
    }
    PrepareOverlay();
    interface_.Prepare(World::Current(), *this, frameDamage_);
    // The frame is held as the window holds it and the world is not, so the world is drawn into
    // the frame rather than copied, and only where the frame has changed.
    PrepareOverlay();
    for (const PixelBox& box : frameDamage_.Boxes()) {
      Scissor(box);
      if (readsWorldSamples_) {
        screen_.CopySamples(*world_, {left, 0});
      } else {
        screen_.CopyPixels(picture_->GetTexture(), {left, 0});
      }
    }
    glDisable(GL_SCISSOR_TEST);
    for (const PixelBox& box : frameDamage_.Boxes()) {
      PrepareOverlay();
      Scissor(box);
      interface_.Paint(World::Current(), *this, box);
      glDisable(GL_SCISSOR_TEST);
    }
  }

  void BeginRehearsing(GLuint framebuffer, glm::ivec2 windowSize) {
    if (backstage_) return;
    backstage_.emplace(WorldSize(windowSize));
    RehearseShowing(framebuffer, windowSize);
  }

  static void RehearseShowing(GLuint framebuffer, glm::ivec2 windowSize) {
    const std::pair<glm::ivec2, gl::Holding> shown[]{
        {FitPlayArea(windowSize).size, gl::Holding::AsWindow},
        {WorldSize(windowSize), gl::Holding::AsDrawn}};
    for (const auto& [size, holding] : shown) {
      const gl::RenderTarget miniature(Rehearsal::Miniature(size), GL_LINEAR, holding);
      CopyBox(miniature.Id(), miniature.Kind(), framebuffer, {glm::ivec2(0), miniature.Size()},
              glm::ivec2(0));
    }
  }

  static void Scissor(const PixelBox& box) {
    glScissor(box.low.x, box.low.y, box.Size().x, box.Size().y);
    glEnable(GL_SCISSOR_TEST);
  }

  /// `box` of `into` from the same size of box at `from` in the other, which is of that kind.
  static void CopyBox(GLuint source, const gl::PictureKind& kind, GLuint into, const PixelBox& box,
                      glm::ivec2 from) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
    gl::NoteCopy(kind);
    const glm::ivec2 to = from + box.Size();
    glBlitFramebuffer(from.x, from.y, to.x, to.y, box.low.x, box.low.y, box.high.x, box.high.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }

  void PrepareOverlay() {
    frame_->Bind();
    UseInterfaceState();
  }

  void Show(GLuint framebuffer, const PlayArea& area, glm::ivec2 windowSize) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    if (area.size != windowSize) ClearTo(kBarColor);
    if (picture_->Size() != area.size) {
      // The frame covers the middle of the world, so only what lies beside it is copied.
      const int high = area.origin.y + area.size.y;
      const PixelBox beside[]{
          {{0, area.origin.y}, {area.origin.x, high}},
          {{area.origin.x + area.size.x, area.origin.y}, {picture_->Size().x, high}}};
      for (const PixelBox& box : beside) {
        if (!box.IsEmpty()) {
          CopyBox(picture_->Id(), picture_->Kind(), framebuffer, box, {box.low.x, 0});
        }
      }
    }
    CopyBox(frame_->Id(), frame_->Kind(), framebuffer, {area.origin, area.origin + area.size},
            glm::ivec2(0));
  }

  DrawCounts counts_;
  Ref<Node> lookedInto_;
  /// Of the stage's held cuts, as many as frames have seen.
  int heldCuts_ = 0;
  bool isHolding_ = false;
  int framesHeld_ = 0;
  /// How much of the kept scenery the held frames have painted.
  float paintedAhead_ = 0;
  DrawList list_;
  /// One a camera.
  std::vector<DrawList> lists_;
  std::vector<ViewChanges> changes_;
  Damage worldDamage_;
  Damage frameDamage_;
  bool wasBlurred_ = false;
  /// Whether the frame is copied from the samples of `world_`, which then holds the whole world as
  /// last painted, rather than from `picture_`, which is then left as it was.
  bool readsWorldSamples_ = false;
  /// Whether the samples of `world_` hold the whole world as last painted, and not only what a
  /// frame that read `picture_` needed of them.
  bool isWorldWhole_ = false;
  /// Until a frame has painted into them.
  bool areFrameTargetsNew_ = false;
  /// Whether `picture_` holds the bars' colour alone, as a world without cameras or covered leaves
  /// it.
  bool isPictureBare_ = false;
  bool isInterfaceShown_ = false;
  /// By something that an opening frame drew for the first time, which is enough for one frame.
  bool isFrameTaken_ = false;
  ScreenPainter screen_{counts_};
  ViewPainter views_{counts_, screen_};
  Darkroom darkroom_{views_};
  UiPainter interface_;
  /// Scene 0, then each part of the rehearsal backstage, as this context has yet to draw them.
  std::list<Rehearsal> rehearsals_ = WholeRehearsal();
  std::optional<Backstage> backstage_;
  std::optional<gl::SmoothTarget> world_;
  /// The world as small as a blur that hides it works on.
  std::optional<gl::SmoothTarget> smallWorld_;
  std::optional<gl::RenderTarget> smallPicture_;
  /// The world as last painted, as wide as the window.
  std::optional<gl::RenderTarget> picture_;
  /// The play area with the interface over it, as last painted.
  std::optional<gl::RenderTarget> frame_;
};

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}
Renderer::~Renderer() = default;

void Renderer::Draw(glm::ivec2 windowSize) {
  passes_->RequestWhatIsInView();
  passes_->LookAhead();
  if (passes_->HoldsFrame(kWindowFramebuffer, windowSize)) return;
  passes_->Draw(kWindowFramebuffer, windowSize, false);
}

void Renderer::DrawCovered(glm::ivec2 windowSize) {
  passes_->RequestWhatIsInView();
  passes_->LookAhead();
  passes_->Draw(kWindowFramebuffer, windowSize, false, true);
}

float Renderer::PaintAhead(glm::ivec2 windowSize) { return passes_->PrepareWorld(windowSize); }

void Renderer::Open(glm::ivec2 windowSize) { passes_->Open(kWindowFramebuffer, windowSize); }

void Renderer::DrawOpening(glm::ivec2 windowSize) {
  if (!passes_->ShowsBareWindow(kWindowFramebuffer, windowSize)) Draw(windowSize);
}

Pixels Renderer::Screenshot(glm::ivec2 windowSize) {
  const gl::RenderTarget window(windowSize);
  passes_->RequestWhatIsInView();
  passes_->Draw(window.Id(), windowSize, true);
  return window.Read();
}

bool Renderer::Rehearse(glm::ivec2 windowSize) { return passes_->Rehearse(windowSize); }

DrawCounts Renderer::Counts() const { return passes_->Counts(); }

}  // namespace wrigglet
