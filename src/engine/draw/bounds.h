// The box around a set of points.
#pragma once

#include <limits>

#include "engine/base/math.h"
#include "engine/draw/mesh.h"

namespace wrigglet {

struct Bounds {
  Vec3 low{std::numeric_limits<float>::max()};
  Vec3 high{std::numeric_limits<float>::lowest()};

  Bounds() = default;
  Bounds(Vec3 lowest, Vec3 highest) : low(lowest), high(highest) {}
  explicit Bounds(const Mesh& mesh) {
    for (const Vertex& vertex : mesh.vertices) Include(vertex.position);
  }

  void Include(Vec3 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  /// All of `other` as well. An empty box adds nothing, where its corners would add everything.
  void Include(const Bounds& other) {
    low = glm::min(low, other.low);
    high = glm::max(high, other.high);
  }

  bool IsEmpty() const { return low.x > high.x; }
  Vec3 Centre() const { return (low + high) / 2.0F; }
  Vec3 HalfSize() const { return IsEmpty() ? Vec3(0) : (high - low) / 2.0F; }
  Vec3 Size() const { return 2.0F * HalfSize(); }
  float Radius() const { return glm::length(HalfSize()); }
};

}  // namespace wrigglet
