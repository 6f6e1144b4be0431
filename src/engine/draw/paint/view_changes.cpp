/*
 * Finds the pixels of a view that need painting again, by comparing a draw list with a remembered
 * copy of the one before. What has changed adds the box it covered and the box it covers now.
 * Those boxes are kept in pixels, so they hold only while the view and viewport stay the same;
 * otherwise the memory starts afresh. `Compare` sets `viewProjection_` and `viewport_` before
 * anything else, because `BoxAround` reads them for every box.
 */
#include "engine/draw/paint/view_changes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <glm/common.hpp>

#include "engine/draw/paint/shadow_painter.h"

namespace wrigglet {
namespace {

/// Pixels around a thing's box that its smoothed edge may reach.
constexpr int kEdge = 2;

std::array<Vec3, 8> CornersOf(Vec3 low, Vec3 high) {
  return {Vec3{low.x, low.y, low.z},   Vec3{high.x, low.y, low.z},  Vec3{low.x, high.y, low.z},
          Vec3{high.x, high.y, low.z}, Vec3{low.x, low.y, high.z},  Vec3{high.x, low.y, high.z},
          Vec3{low.x, high.y, high.z}, Vec3{high.x, high.y, high.z}};
}

std::array<Vec3, 4> CornersOf(const Sprite& sprite) {
  return {sprite.centre - sprite.right - sprite.up, sprite.centre + sprite.right - sprite.up,
          sprite.centre - sprite.right + sprite.up, sprite.centre + sprite.right + sprite.up};
}

void Add(const std::array<PixelBox, 2>& cover, Damage& damage) {
  for (const PixelBox& box : cover) damage.Add(box);
}

}  // namespace

void ViewChanges::Compare(const DrawList& list, const PixelBox& viewport,
                          std::optional<Color> background, Damage& damage) {
  viewProjection_ = list.GetView().viewProjection;
  viewport_ = viewport;
  if (!SameFrame(list, viewport, background)) {
    // If the viewport has moved or shrunk, the pixels it has left need painting too.
    if (seen_) damage.Add(seen_->viewport);
    damage.Add(viewport);
    // The new memory has empty passes, so the comparisons below find everything new and fill in
    // its covers, ready for the next frame.
    seen_.emplace(Seen{.view = list.GetView(),
                       .viewport = viewport,
                       .background = background,
                       .blurSize = list.blurSize,
                       .scenery = list.scenery});
  }
  ComparePass(list.middle, seen_->middle, damage);
  ComparePass(list.front, seen_->front, damage);
}

bool ViewChanges::SameFrame(const DrawList& list, const PixelBox& viewport,
                            std::optional<Color> background) const {
  return seen_ && seen_->view == list.GetView() && seen_->viewport == viewport &&
         seen_->background == background && seen_->blurSize == list.blurSize &&
         seen_->scenery == list.scenery;
}

void ViewChanges::ComparePass(const Pass& now, SeenPass& seen, Damage& damage) {
  CompareThings(now.solids, seen.solids, damage);
  CompareThings(now.eatenSolids, seen.eatenSolids, damage);
  CompareThings(now.decals, seen.decals, damage);
  CompareThings(now.particles, seen.particles, damage);
}

// Things are told apart by their place in the list, so that one that moves or goes also counts
// as changed where it is drawn over or under another.
template <typename Thing>
void ViewChanges::CompareThings(const std::vector<Thing>& now, std::vector<Placed<Thing>>& seen,
                                Damage& damage) {
  // If A, B, C becomes A, C, then place 1 differs and adds the boxes of both B and C, and the loop
  // after this one adds the old box of C at place 2.
  for (std::size_t index = 0; index < now.size(); ++index) {
    const Thing& thing = now[index];
    if (index >= seen.size()) {
      seen.push_back({thing, CoverOf(thing)});
      Add(seen.back().cover, damage);
      continue;
    }
    Placed<Thing>& before = seen[index];
    if (before.thing == thing) continue;
    // When nothing but the sizes of its pieces differs, an eaten solid need not be painted again
    // whole.
    if constexpr (std::is_same_v<Thing, EatenSolid>) {
      if (before.thing.solid == thing.solid && before.thing.pieces == thing.pieces &&
          before.thing.sizes.size() == thing.sizes.size()) {
        CompareEaten(thing, before, damage);
        // Only after `CompareEaten`, which reads the old sizes. The cover can stay, since it is
        // that of the whole solid however much is left.
        before.thing.sizes = thing.sizes;
        continue;
      }
    }
    // The old cover has to be added before it is overwritten, or the thing would leave a trail
    // where it stood.
    Add(before.cover, damage);
    before = {thing, CoverOf(thing)};
    Add(before.cover, damage);
  }
  for (std::size_t index = now.size(); index < seen.size(); ++index) Add(seen[index].cover, damage);
  seen.resize(std::min(seen.size(), now.size()));
}

/// Only the pieces that have changed size, the cut faces of their neighbours that they bare or
/// cover, and the outline's shadow around a piece that comes or goes.
void ViewChanges::CompareEaten(const EatenSolid& now, const Placed<EatenSolid>& seen,
                               Damage& damage) {
  const PieceMesh& solid = *now.pieces;
  // A piece going from 1 to 0.5 adds its own box and those of its neighbours, whose cut faces come
  // into view. From 0.5 to 0.25 it adds its own alone. From 0.25 to 0 it adds its own and its
  // shadow's, but no neighbours, which were bared already.
  for (std::size_t piece = 0; piece < now.sizes.size(); ++piece) {
    const float size = now.sizes[piece];
    const float before = seen.thing.sizes[piece];
    if (size == before) continue;
    // This box is that of the piece at full size, so one serves for both the old size and the new.
    damage.Add(BoxOfPiece(now, piece));
    if ((size > 0) != (before > 0)) AddShadowOfPiece(now, piece, damage);
    // A neighbour shows its cut faces while the piece is not whole.
    if ((size == 1) == (before == 1)) continue;
    for (const std::uint16_t neighbour : solid.pieces[piece].neighbours) {
      damage.Add(BoxOfPiece(now, neighbour));
    }
  }
}

// A blob is as large as the whole solid, however much of it is left.
void ViewChanges::AddShadowOfPiece(const EatenSolid& eaten, std::size_t piece, Damage& damage) {
  if (eaten.solid.shadow.kind != Shadow::Kind::Outline) return;
  const Bounds& part = pieceBounds_.Get(eaten.solid.asset, *eaten.pieces).each[piece];
  if (part.IsEmpty()) return;
  const Bounds& bounds = bounds_.Get(eaten.solid.asset, *eaten.solid.mesh);
  damage.Add(BoxAround(CornersOf(ShadowPainter::ReachOfPart(eaten.solid, bounds, part))));
}

ViewChanges::Cover ViewChanges::CoverOf(const Solid& solid) {
  const Bounds& bounds = bounds_.Get(solid.asset, *solid.mesh);
  // A creature between two poses stays inside the box around both.
  const Bounds& posed = ReachOf(solid, bounds);
  if (posed.IsEmpty()) return {};
  std::array<Vec3, 8> corners = CornersOf(posed.low, posed.high);
  // The placement may turn the box, and then any of its corners can be the outermost on screen, so
  // all eight are carried over.
  for (Vec3& corner : corners) corner = solid.placement.Apply(corner);
  if (solid.shadow.kind == Shadow::Kind::None) return {BoxAround(corners), {}};
  return {BoxAround(corners), BoxAround(CornersOf(ShadowPainter::Reach(solid, bounds)))};
}

ViewChanges::Cover ViewChanges::CoverOf(const Sprite& sprite) const {
  return {BoxAround(CornersOf(sprite)), {}};
}

// Boxes are in the solid's own space, before placement, so they can be cached by asset and used
// wherever it stands. They take in the inside faces as well as the skin, as both can show. A piece
// without triangles keeps an empty box, which callers test for before taking its corners.
ViewChanges::PieceBounds::PieceBounds(const PieceMesh& solid) : each(solid.pieces.size()) {
  for (std::size_t index = 0; index < solid.pieces.size(); ++index) {
    for (const PieceMesh::Range range : {solid.pieces[index].skin, solid.pieces[index].inside}) {
      for (std::uint32_t at = range.first; at < range.first + range.count; ++at) {
        each[index].Include(solid.mesh.vertices[solid.mesh.indices[at]].position);
      }
    }
  }
}

PixelBox ViewChanges::BoxOfPiece(const EatenSolid& eaten, std::size_t piece) {
  const Bounds& bounds = pieceBounds_.Get(eaten.solid.asset, *eaten.pieces).each[piece];
  if (bounds.IsEmpty()) return {};
  std::array<Vec3, 8> corners = CornersOf(bounds.low, bounds.high);
  for (Vec3& corner : corners) corner = eaten.solid.placement.Apply(corner);
  return BoxAround(corners);
}

PixelBox ViewChanges::BoxAround(std::span<const Vec3> corners) const {
  // Starting from the opposite extremes lets the first corner set both ends.
  Vec2 low{std::numeric_limits<float>::max()};
  Vec2 high{std::numeric_limits<float>::lowest()};
  for (const Vec3 corner : corners) {
    const Vec4 clip = viewProjection_ * Vec4(corner, 1);
    // Behind the eye it could be anywhere.
    if (clip.w <= 1e-6F) return viewport_;
    const Vec2 point = Vec2(clip) / clip.w;
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  const Vec2 origin(viewport_.low);
  const Vec2 size(viewport_.Size());
  const auto toPixels = [&](Vec2 point) { return origin + (point * 0.5F + 0.5F) * size; };
  // Rounding outward counts pixels that are partly covered. In a viewport 800 wide that starts at
  // 0, points from -0.5 to 0.25 give 200 to 500, and with the edge 198 to 502. An end past -2 or 2
  // on its own side is pulled back to there, still half a viewport outside, so trimming to the
  // viewport gives the same box.
  const PixelBox box{glm::ivec2(glm::floor(toPixels(glm::max(low, Vec2(-2))))) - kEdge,
                     glm::ivec2(glm::ceil(toPixels(glm::min(high, Vec2(2))))) + kEdge};
  return box.Within(viewport_);
}

// Joins the covers stored by the last `Compare` and works out none anew. Things that have gone are
// not among them, since `CompareThings` trims its list to the length of the new one.
PixelBox ViewChanges::Standing() const {
  PixelBox all;
  if (!seen_) return all;
  const auto join = [&](const auto& things) {
    for (const auto& placed : things) {
      for (const PixelBox& box : placed.cover) all = all.Joined(box);
    }
  };
  for (const SeenPass* pass : {&seen_->middle, &seen_->front}) {
    join(pass->solids);
    join(pass->eatenSolids);
    join(pass->decals);
    join(pass->particles);
  }
  return all;
}

// Only the caches are told of the frame's end; the remembered list stays for the next `Compare`.
void ViewChanges::EndFrame() {
  bounds_.EndFrame();
  pieceBounds_.EndFrame();
}

}  // namespace wrigglet
