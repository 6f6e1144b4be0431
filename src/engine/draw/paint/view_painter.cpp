#include "engine/draw/paint/view_painter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <utility>

#include <glm/matrix.hpp>
#include <glm/vector_relational.hpp>

namespace wrigglet {
namespace {

/// Each pass has its own slice of the depth range, nearer than the last, which saves clearing.
enum class DepthSlice { Front, Middle, Scenery };

void UseDepth(DepthSlice slice) {
  const auto nearEnd = static_cast<float>(slice);
  glDepthRangef(nearEnd / 3, (nearEnd + 1) / 3);
}

void Clear(std::optional<Color> background) {
  if (background) glClearBufferfv(GL_COLOR, 0, &background->r);
  glClear(GL_DEPTH_BUFFER_BIT);
}

/// Clearing ignores the viewport, so a part of the target needs the scissors as well.
void Confine(const PixelBox& viewport, const PixelBox& scissors) {
  glViewport(viewport.low.x, viewport.low.y, viewport.Size().x, viewport.Size().y);
  glScissor(scissors.low.x, scissors.low.y, scissors.Size().x, scissors.Size().y);
  glEnable(GL_SCISSOR_TEST);
}

/// Where `part` lies in the viewport, from -1 to 1 as in clip space.
std::pair<Vec2, Vec2> Window(const PixelBox& viewport, const PixelBox& part) {
  const auto toClip = [&](glm::ivec2 pixel) {
    return Vec2(pixel - viewport.low) / Vec2(viewport.Size()) * 2.0F - 1.0F;
  };
  return {toClip(part.low), toClip(part.high)};
}

/// Of a point of the picture, in clip space, where a mapping counts as neither turned nor tilted.
constexpr float kStraight = 1e-4F;
/// A kept picture may be stretched this much more for each unit of blur above 1 (see
/// `ScreenBlur::size`): the blur hides how coarse it gets.
constexpr float kStretchPerBlur = 4;

/// Where the kept picture, seen from `kept`, shows what `now` would see. Only a camera that has
/// moved or zoomed without turning, and that sees no more than the picture holds, can use it.
std::optional<Framing> Reframe(const View& kept, const View& now, float blurSize) {
  if (!kept.orthographic || !now.orthographic || kept.rotation != now.rotation) return std::nullopt;
  const Mat4 toKept = kept.viewProjection * glm::inverse(now.viewProjection);
  for (const float bend : {toKept[1][0], toKept[0][1], toKept[2][0], toKept[2][1]}) {
    if (std::abs(bend) > kStraight) return std::nullopt;
  }
  const Vec2 scale{toKept[0][0], toKept[1][1]};
  const Vec2 offset{toKept[3][0], toKept[3][1]};
  const float mostStretch = 1 + kStretchPerBlur * (blurSize - 1);
  if (glm::any(glm::lessThan(scale * mostStretch, Vec2(1 - kStraight)))) return std::nullopt;
  // From clip space, -1 to 1, to picture points, 0 to 1.
  const Framing framed{.scale = scale, .offset = (offset + 1.0F - scale) / 2.0F};
  const bool inside =
      glm::all(glm::greaterThanEqual(framed.offset, Vec2(-kStraight))) &&
      glm::all(glm::lessThanEqual(framed.offset + framed.scale, Vec2(1 + kStraight)));
  return inside ? std::optional(framed) : std::nullopt;
}

/// A box of the kept picture of what stands still is painted again with all of an eaten solid.
constexpr Damage::Costs kStillCosts{.box = 128 * 128, .mostBoxes = 2};

/// The same solid, with each piece only whole, going or gone.
EatenSolid Settled(EatenSolid eaten) {
  for (float& size : eaten.sizes) size = size == 1 ? 1 : (size > 0 ? 0.5F : 0);
  return eaten;
}

/// Into `still` what is as it was at the same place of `before`, and the rest into `moving`.
template <typename Thing, typename StandsStill>
void Part(const std::vector<Thing>& now, const std::vector<Thing>& before,
          std::vector<Thing>& still, std::vector<Thing>& moving, StandsStill standsStill) {
  still.clear();
  moving.clear();
  for (std::size_t index = 0; index < now.size(); ++index) {
    const bool stood = index < before.size() && standsStill(now[index], before[index]);
    (stood ? still : moving).push_back(now[index]);
  }
}

}  // namespace

PixelBox ViewPainter::PixelsOf(glm::ivec2 targetSize, const Viewport& viewport) {
  const glm::ivec2 origin = glm::round(viewport.origin * Vec2(targetSize));
  return {origin, origin + glm::ivec2(glm::round(viewport.size * Vec2(targetSize)))};
}

ViewPainter::ViewPainter(DrawCounts& counts, ScreenPainter& screen)
    : screen_(&screen), solids_(counts), sprites_(counts) {}

void ViewPainter::Paint(const DrawList& list, const gl::SmoothTarget& target,
                        const Viewport& viewport, std::optional<Color> background,
                        const PixelBox* clip) {
  const bool fillsTarget = viewport == Viewport{};
  const bool hasScenery = !list.scenery.solids.empty();
  const bool holdsStill = stillList_ == &list && stillPicture_->Size() == target.Size();
  target.Bind();
  const PixelBox pixels = PixelsOf(target.Size(), viewport);
  const PixelBox painted = clip != nullptr ? clip->Within(pixels) : pixels;
  if (painted.IsEmpty()) return;
  if (!fillsTarget || clip != nullptr) Confine(pixels, painted);
  const auto [low, high] = Window(pixels, painted);
  solids_.SetWindow(low, high);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (holdsStill) {
    screen_->Restore(*stillPicture_);
  } else if (KeepsScenery(list, viewport, background)) {
    PaintKeptScenery(list, target, *background);
  } else {
    Clear(background);
    PaintScenery(list);
  }
  PaintStanding(list, hasScenery, holdsStill);
  glDisable(GL_SCISSOR_TEST);
}

void ViewPainter::HoldStill(const DrawList& list, const gl::SmoothTarget& target,
                            const Viewport& viewport, std::optional<Color> background) {
  stillList_ = nullptr;
  mended_.clear();
  const bool viewStill = lastView_ == list.GetView();
  lastView_ = list.GetView();
  const Pass& middle = list.middle;
  // A creature is always on the move, and what can be seen through shows what moves behind it.
  Part(middle.solids, lastMiddle_.solids, standing_.solids, moving_.solids,
       [](const Solid& now, const Solid& before) {
         return now == before && now.creature == nullptr && now.tint.a >= 1;
       });
  Part(middle.eatenSolids, lastMiddle_.eatenSolids, standing_.eatenSolids, moving_.eatenSolids,
       [](const EatenSolid& now, const EatenSolid& before) {
         return now.solid == before.solid && now.pieces == before.pieces;
       });
  Part(middle.decals, lastMiddle_.decals, standing_.decals, moving_.decals, std::equal_to{});
  moving_.particles = middle.particles;
  lastMiddle_ = middle;
  const bool standsStill =
      !standing_.solids.empty() || !standing_.eatenSolids.empty() || !standing_.decals.empty();
  // Decals blend over one another and under the shadows in their order, so while one changes,
  // none of them can be kept apart from the rest.
  const bool decalsStill = moving_.decals.empty();
  if (!viewStill || !standsStill || !decalsStill || list.blurSize > 1 ||
      !KeepsScenery(list, viewport, background)) {
    // Painted again whole once it is kept again.
    stillChanges_.Forget();
    return;
  }
  stillView_.Reset(list.GetView(), DrawList::Patience::Wait);
  stillView_.scenery = list.scenery;
  stillView_.middle.solids = standing_.solids;
  std::ranges::transform(standing_.eatenSolids, std::back_inserter(stillView_.middle.eatenSolids),
                         Settled);
  stillView_.middle.decals = standing_.decals;
  const glm::ivec2 size = target.Size();
  if (!stillPicture_ || stillPicture_->Size() != size) {
    stillPicture_.emplace(size);
    stillChanges_.Forget();
  }
  stillDamage_.Reset(size, kStillCosts);
  stillChanges_.Compare(stillView_, PixelsOf(size, viewport), background, stillDamage_);
  if (!stillDamage_.IsEmpty()) MendStill(list, target, *background);
  stillList_ = &list;
}

void ViewPainter::MendStill(const DrawList& list, const gl::SmoothTarget& target,
                            Color background) {
  const glm::ivec2 size = target.Size();
  const PixelBox whole{glm::ivec2(0), size};
  std::span<const PixelBox> boxes = stillDamage_.Boxes();
  const PixelBox standing = stillChanges_.Standing();
  const bool sceneryKept = HasKeptPictureOf(size) && KeepsLookOf(list, background);
  glDisable(GL_SCISSOR_TEST);
  if (stillDamage_.IsWhole() || !sceneryKept) {
    // Only where something stands still does the picture differ from the scenery.
    if (sceneryKept) {
      keptScenery_->CopyInto(stillPicture_->Id(), whole.low, whole.high);
      glClear(GL_DEPTH_BUFFER_BIT);
    } else {
      target.Bind();
      solids_.SetWindow(Vec2(-1), Vec2(1));
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      PaintKeptScenery(list, target, background);
      target.ResolveInto(*stillPicture_, whole.low, whole.high);
      mended_.push_back(whole);
    }
    boxes = std::span(&standing, 1);
  }
  target.Bind();
  for (const PixelBox& box : boxes) {
    if (box.IsEmpty()) continue;
    Confine(whole, box);
    const auto [low, high] = Window(whole, box);
    solids_.SetWindow(low, high);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    PaintKeptScenery(list, target, background);
    sprites_.SetView(list.GetView());
    solids_.SetView(list.GetView(), 0.0F);
    UseDepth(DepthSlice::Middle);
    for (const EatenSolid& eaten : standing_.eatenSolids) {
      solids_.Paint(eaten, SolidPainter::Pieces::Whole);
    }
    solids_.Paint(standing_.solids, SolidPainter::Finish::Opaque);
    sprites_.Paint(standing_.decals);
    shadows_.Paint(standing_);
    glDisable(GL_SCISSOR_TEST);
    // At once: painting the next box can touch the samples along this one's edge.
    target.ResolveInto(*stillPicture_, box.low, box.high);
    mended_.push_back(box);
  }
}

float ViewPainter::KeepSceneryInParts(const DrawList& list, const gl::SmoothTarget& target,
                                      const Viewport& viewport, std::optional<Color> background,
                                      int rows) {
  if (!KeepsScenery(list, viewport, background)) return 1;
  const glm::ivec2 size = target.Size();
  if (HasKeptPictureOf(size) && KeepsLookOf(list, *background)) return 1;
  SceneryLook look{list.GetView(), *background, list.scenery.solids, list.scenery.decals};
  if (!HasKeptPictureOf(size) || partLook_ != look) {
    if (!HasKeptPictureOf(size)) keptScenery_.emplace(size);
    keptLook_.reset();
    partLook_ = std::move(look);
    rowsKept_ = 0;
  }
  const PixelBox part{{0, rowsKept_}, {size.x, std::min(size.y, rowsKept_ + rows)}};
  target.Bind();
  const PixelBox pixels = PixelsOf(size, viewport);
  Confine(pixels, part);
  const auto [low, high] = Window(pixels, part);
  solids_.SetWindow(low, high);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Clear(background);
  PaintScenery(list);
  glDisable(GL_SCISSOR_TEST);
  target.ResolveInto(*keptScenery_, part.low, part.high);
  rowsKept_ = part.high.y;
  if (rowsKept_ < size.y) return static_cast<float>(rowsKept_) / static_cast<float>(size.y);
  keptLook_ = std::exchange(partLook_, std::nullopt);
  return 1;
}

bool ViewPainter::CanClip(const DrawList& list, const gl::SmoothTarget& target,
                          const Viewport& viewport, std::optional<Color> background) const {
  if (!KeepsScenery(list, viewport, background)) return true;
  return HasKeptPictureOf(target.Size()) && KeepsLookOf(list, *background);
}

bool ViewPainter::CopyScenery(const DrawList& list, const gl::RenderTarget& target,
                              const Viewport& viewport, std::optional<Color> background,
                              const PixelBox& box) {
  if (!KeepsScenery(list, viewport, background) || !HasKeptPictureOf(target.Size())) return false;
  const std::optional<Framing> framing = KeptFraming(list, *background);
  if (!framing) return false;
  target.Bind();
  Confine(PixelsOf(target.Size(), viewport), box);
  screen_->Copy(keptScenery_->GetTexture(), *framing);
  glDisable(GL_SCISSOR_TEST);
  return true;
}

std::optional<Framing> ViewPainter::KeptFraming(const DrawList& list, Color background) const {
  if (KeepsLookOf(list, background)) return Framing{};
  if (keptLook_ && keptLook_->Frames(list.scenery, background)) {
    return Reframe(keptLook_->view, list.GetView(), list.blurSize);
  }
  return std::nullopt;
}

void ViewPainter::PaintKeptScenery(const DrawList& list, const gl::SmoothTarget& target,
                                   Color background) {
  // Under a blur that hides it, a kept picture of any size will do.
  const bool ownSize = HasKeptPictureOf(target.Size());
  const std::optional<Framing> framing =
      ownSize || (keptScenery_ && ScreenPainter::Hides(list.blurSize))
          ? KeptFraming(list, background)
          : std::nullopt;
  if (framing) {
    Clear(std::nullopt);
    screen_->Copy(keptScenery_->GetTexture(), *framing);
    return;
  }
  if (!ownSize) {
    keptScenery_.emplace(target.Size());
    keptLook_.reset();
    target.Bind();
  }
  partLook_.reset();
  Clear(background);
  PaintScenery(list);
  target.ResolveInto(*keptScenery_);
  keptLook_ = SceneryLook{list.GetView(), background, list.scenery.solids, list.scenery.decals};
  // What stands on the scenery is drawn over the kept picture, as in the frames that follow, so
  // that a frame painted in parts matches one painted whole.
  Clear(std::nullopt);
  screen_->Copy(keptScenery_->GetTexture(), Framing{});
}

void ViewPainter::PaintScenery(const DrawList& list) {
  sprites_.SetView(list.GetView());
  solids_.SetView(list.GetView(), std::nullopt);
  UseDepth(DepthSlice::Scenery);
  PaintPass(list.scenery, {&list.scenery});
}

void ViewPainter::PaintStanding(const DrawList& list, bool hasScenery, bool onlyWhatMoves) {
  sprites_.SetView(list.GetView());
  solids_.SetView(list.GetView(), hasScenery ? std::optional(0.0F) : std::nullopt);
  UseDepth(DepthSlice::Middle);
  if (onlyWhatMoves) {
    PaintPass(moving_, {&moving_, &list.front}, standing_.eatenSolids);
  } else {
    PaintPass(list.middle, {&list.middle, &list.front});
  }
  UseDepth(DepthSlice::Front);
  PaintPass(list.front, {});
}

void ViewPainter::PaintPass(const Pass& pass, std::initializer_list<const Pass*> shadowCasters,
                            std::span<const EatenSolid> going) {
  for (const EatenSolid& eaten : pass.eatenSolids) solids_.Paint(eaten);
  for (const EatenSolid& eaten : going) solids_.Paint(eaten, SolidPainter::Pieces::Going);
  solids_.Paint(pass.solids, SolidPainter::Finish::Opaque);
  sprites_.Paint(pass.decals);
  for (const Pass* casters : shadowCasters) shadows_.Paint(*casters);
  solids_.Paint(pass.solids, SolidPainter::Finish::SeeThrough);
  sprites_.Paint(pass.particles);
}

void ViewPainter::EndFrame() {
  stillList_ = nullptr;
  stillChanges_.EndFrame();
  solids_.EndFrame();
  shadows_.EndFrame();
}

}  // namespace wrigglet
