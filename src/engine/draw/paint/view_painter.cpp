#include "engine/draw/paint/view_painter.h"

#include <utility>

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
void Confine(glm::ivec2 targetSize, const Viewport& viewport) {
  const glm::ivec2 origin = glm::round(viewport.origin * Vec2(targetSize));
  const glm::ivec2 size = glm::round(viewport.size * Vec2(targetSize));
  glViewport(origin.x, origin.y, size.x, size.y);
  glScissor(origin.x, origin.y, size.x, size.y);
  glEnable(GL_SCISSOR_TEST);
}

}  // namespace

ViewPainter::ViewPainter(DrawCounts& counts, ScreenPainter& screen)
    : screen_(&screen), solids_(counts), sprites_(counts) {}

void ViewPainter::Paint(const DrawList& list, const gl::SmoothTarget& target,
                        const Viewport& viewport, std::optional<Color> background) {
  const bool fillsTarget = viewport == Viewport{};
  const bool hasScenery = !list.scenery.solids.empty();
  target.Bind();
  if (!fillsTarget) Confine(target.Size(), viewport);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  sprites_.SetView(list.GetView());

  if (hasScenery && fillsTarget && background) {
    PaintKeptScenery(list, target, *background);
  } else {
    Clear(background);
    PaintScenery(list);
  }

  solids_.SetView(list.GetView(), hasScenery ? std::optional(0.0F) : std::nullopt);
  UseDepth(DepthSlice::Middle);
  PaintPass(list.middle, {&list.middle, &list.front});
  UseDepth(DepthSlice::Front);
  PaintPass(list.front, {});
  glDisable(GL_SCISSOR_TEST);
}

void ViewPainter::PaintKeptScenery(const DrawList& list, const gl::SmoothTarget& target,
                                   Color background) {
  if (!keptScenery_ || keptScenery_->Size() != target.Size()) {
    keptScenery_.emplace(target.Size(), GL_NEAREST);
    keptLook_.reset();
    target.Bind();
  }
  const Pass& scenery = list.scenery;
  SceneryLook look{list.GetView(), background, scenery.solids, scenery.decals};
  if (look == keptLook_ && scenery.particles.empty() && scenery.eatenSolids.empty()) {
    Clear(std::nullopt);
    screen_->Copy(keptScenery_->GetTexture());
    return;
  }
  Clear(background);
  PaintScenery(list);
  target.ResolveInto(*keptScenery_);
  keptLook_ = std::move(look);
}

void ViewPainter::PaintScenery(const DrawList& list) {
  solids_.SetView(list.GetView(), std::nullopt);
  UseDepth(DepthSlice::Scenery);
  PaintPass(list.scenery, {&list.scenery});
}

void ViewPainter::PaintPass(const Pass& pass, std::initializer_list<const Pass*> shadowCasters) {
  for (const EatenSolid& eaten : pass.eatenSolids) solids_.Paint(eaten);
  solids_.Paint(pass.solids, SolidPainter::Finish::Opaque);
  sprites_.Paint(pass.decals);
  for (const Pass* casters : shadowCasters) shadows_.Paint(*casters);
  solids_.Paint(pass.solids, SolidPainter::Finish::SeeThrough);
  sprites_.Paint(pass.particles);
}

void ViewPainter::EndFrame() {
  solids_.EndFrame();
  shadows_.EndFrame();
}

}  // namespace wrigglet
