/*
 * Samples the curve of a node's child points into a line renderer on that node, which the first
 * redraw adds and later ones reuse.
 */
#include "jigsaw_line_renderer.h"

#include <vector>

#include "art/curve.h"
#include "engine/draw/line_renderer.h"

namespace wrigglet {

void JIgSawLineRenderer::Redraw() {
  constexpr float kWidth = 0.008F;
  // Keeps a line that runs on the ground from flickering in and out of it.
  constexpr Vec3 kLift{0, kWidth, 0};
  Node& path = GetNode();
  std::vector<Vec3> points;
  for (const char* name : {"Point1", "Point2", "Point3", "Point4", "Point5"}) {
    const Ref<Node> point = path.Find(name);
    if (!point) break;
    points.push_back(point->Position());
  }

  LineRenderer& line =
      path.Get<LineRenderer>() ? *path.Get<LineRenderer>() : path.Add<LineRenderer>();
  line.width = kWidth;
  line.color = color;
  line.points.clear();
  // The old line is already cleared here, so a path left with fewer than three points shows
  // nothing instead of a stale curve.
  if (points.size() < 3) return;
  for (int i = 1; i <= totalPoints; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(totalPoints);
    line.points.push_back(CurvePoint(t, points) + kLift);
  }
}

}  // namespace wrigglet
