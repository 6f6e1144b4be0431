// Coloured solids that melt into one another, described by how far any point is from their surface.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/draw/bounds.h"

namespace wrigglet {

/// One simple solid in a space of its own.
struct Primitive {
  enum class Kind { Chain, Ellipsoid, Box, Cylinder, Torus, Slab };
  struct Knot {
    Vec3 point{0};
    float radius = 0;
  };

  Kind kind = Kind::Chain;
  /// The balls of a chain, the ends of a cylinder, the corners of a slab (whose radius is half its
  /// thickness), or the centre of any other kind.
  std::vector<Knot> knots;
  /// An ellipsoid's radii, half a box's sides, or a torus's ring radius in x and tube radius in y.
  Vec3 size{0};
  /// The radius of the edges of a box, cylinder or slab.
  float rounding = 0;

  float Distance(Vec3 point) const;
  Bounds Box() const;
  /// Half the thickness of its thinnest stretch.
  float Fineness() const;
};

/// A primitive set in its place.
class PlacedSolid {
 public:
  PlacedSolid(Primitive primitive, const Mat4& placement);

  /// Negative inside.
  float Distance(Vec3 point) const;
  /// Whether `Distance` is sure to be at least `limit`; far cheaper than asking.
  bool IsBeyond(Vec3 point, float limit) const {
    const Vec3 gap = point - glm::clamp(point, bounds_.low, bounds_.high);
    return glm::dot(gap, gap) > (limit > 0 ? limit * limit : 0);
  }

  const Bounds& Box() const { return bounds_; }
  float Fineness() const { return primitive_.Fineness() * scale_; }
  Vec3 FirstPoint() const;
  /// Maps the unit cube onto the solid's own, turned box, whose volume is `OwnBoxVolume`.
  Vec3 PointInOwnBox(Vec3 fractions) const;
  float OwnBoxVolume() const;

 private:
  Primitive primitive_;
  Mat4 placement_;
  glm::mat4x3 inverse_;
  float scale_;
  Bounds ownBounds_;
  Bounds bounds_;
};

/// What a solid does to those listed before it.
struct ShapeStroke {
  enum class Effect {
    Add,
    Cut,
    /// Colours the surface within it.
    Paint,
    /// Colours the cut faces within it.
    Fill
  };

  PlacedSolid solid;
  Effect effect = Effect::Add;
  /// A cut without a colour shows that of the solid it cuts.
  std::optional<Vec3> color;
  Vec3 inside{1};
  float tinted = 1;
  /// The width of the fillet where an added or cut solid meets the others.
  float blend = 0;
  /// The width over which paint fades; 0 gives a crisp edge.
  float softness = 0;
};

/// Strokes applied in order, which make one surface.
struct Shape {
  std::vector<ShapeStroke> strokes;

  /// Negative inside.
  float Distance(Vec3 point) const;
  Vec3 Normal(Vec3 point) const;
  /// The point of the surface that is closest to one already near it.
  Vec3 Project(Vec3 point) const;
  /// Where something that falls along the line through `point` first touches the surface.
  std::optional<Vec3> Drop(Vec3 point, Vec3 down) const;
  Bounds Box() const;

  /// The index of the stroke whose colour a point of the surface has, soft paint aside.
  std::size_t CoatAt(Vec3 point) const;
  /// The colour of stroke `coat` under the soft paint that follows it.
  Vec3 ColorAt(Vec3 point, std::size_t coat) const;
  /// The index of the stroke whose `inside` colour a point within has.
  std::size_t FillingAt(Vec3 point) const;
};

}  // namespace wrigglet
