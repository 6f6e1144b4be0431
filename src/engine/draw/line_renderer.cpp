/*
 * Turns a list of points into flat particles in the pass of the node's layer: a disc on each
 * point, or a stretched square between each two neighbours. Both are turned towards the view of
 * the list being filled, so they hold for that view only.
 */
#include "engine/draw/line_renderer.h"

#include "engine/draw/draw_list.h"
#include "engine/world/node.h"

namespace wrigglet {

void LineRenderer::AddTo(DrawList& list) const {
  if (dotted) {
    AddDots(list);
  } else {
    AddSegments(list);
  }
}

void LineRenderer::AddDots(DrawList& list) const {
  const auto facing = list.GetView().rotation;
  for (const Vec3 point : points) {
    list.PassOf(GetNode().Layer())
        .particles.push_back({.shape = SpriteShape::Disc,
                              .color = color,
                              .centre = point,
                              .right = facing * Vec3(width / 2, 0, 0),
                              .up = facing * Vec3(0, width / 2, 0)});
  }
}

void LineRenderer::AddSegments(DrawList& list) const {
  const Vec3 sight = list.GetView().rotation * kForward;
  // Starts at the second point, so fewer than two points give no segments.
  for (std::size_t end = 1; end < points.size(); ++end) {
    const Vec3 half = (points[end] - points[end - 1]) / 2.0F;
    const Vec3 across = glm::cross(half, sight);
    // Zero when two neighbouring points coincide or the segment runs straight along the sight.
    // Normalizing it would divide by zero.
    if (across == Vec3(0)) continue;
    list.PassOf(GetNode().Layer())
        .particles.push_back({.shape = SpriteShape::Square,
                              .color = color,
                              .centre = points[end] - half,
                              .right = glm::normalize(across) * (width / 2),
                              .up = half});
  }
}

}  // namespace wrigglet
