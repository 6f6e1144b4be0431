/*
 * Measures how far a point is from a surface made of strokes, and derives normals, projections and
 * drops from that one number. `PlacedSolid` carries a point into the space of its `Primitive` and
 * scales the answer back; `Shape` folds the adding and cutting strokes, in list order, into a
 * running distance that starts at `kFar`. The colour queries walk the same list to find which
 * stroke decides at a point. Bounding boxes let a stroke be skipped when it is too far off to
 * matter.
 */
#include "art/model/shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/matrix.hpp>

namespace wrigglet {
namespace {

using Knot = Primitive::Knot;

constexpr float kFar = 1e6F;
constexpr float kTiny = 1e-9F;
/// The step over which slopes are measured.
constexpr float kSlopeStep = 4e-4F;

float Smallest(Vec3 v) { return std::min({v.x, v.y, v.z}); }
float Largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

/// The distance from a right-angled edge, given the distances from its two sides.
float Corner(float a, float b) {
  // With both positive the corner itself is nearest, so 3 and 4 give 5; with both negative the
  // nearer side counts, so -1 and -2 give -1.
  return std::min(std::max(a, b), 0.0F) + glm::length(glm::max(Vec2{a, b}, 0.0F));
}

/// A point's distance along the line from `a` to `b` and away from it, and that line's length.
struct Axial {
  float along;
  float away;
  float length;

  Axial(Vec3 point, Vec3 a, Vec3 b) : length(std::max(glm::distance(a, b), kTiny)) {
    const Vec3 offset = point - a;
    along = glm::dot(offset, b - a) / length;
    away = std::sqrt(std::max(glm::dot(offset, offset) - along * along, 0.0F));
  }
};

float LinkDistance(Vec3 point, const Knot& a, const Knot& b) {
  constexpr float kSteepest = 0.999F;
  const Axial at(point, a.point, b.point);
  const float slope = std::clamp((b.radius - a.radius) / at.length, -kSteepest, kSteepest);
  // The nearest ball lies off the foot of the perpendicular, towards the thicker end. For radii 0
  // and 3 over a length of 5 the slope is 0.6, so a point at along 1, away 2 shifts by 1.5 to 2.5,
  // where the radius is 1.5, and its distance is 2.5 - 1.5 = 1.
  const float nearest =
      std::clamp(at.along + at.away * slope / std::sqrt(1 - slope * slope), 0.0F, at.length);
  return glm::length(Vec2{at.along - nearest, at.away}) -
         glm::mix(a.radius, b.radius, nearest / at.length);
}

float ChainDistance(Vec3 point, const std::vector<Knot>& knots) {
  float distance = glm::distance(point, knots[0].point) - knots[0].radius;
  for (std::size_t i = 1; i < knots.size(); ++i) {
    distance = std::min(distance, LinkDistance(point, knots[i - 1], knots[i]));
  }
  return distance;
}

float EllipsoidDistance(Vec3 offset, Vec3 radii) {
  const float level = glm::length(offset / radii);
  // At the centre the estimate below would be 0 / 0.
  if (level < 1e-4F) return -Smallest(radii);
  const float estimate = level * (level - 1) / glm::length(offset / (radii * radii));
  // Deep inside the estimate is too large, and the shortest radius is the better guide.
  if (level < 1) return glm::mix((level - 1) * Smallest(radii), estimate, level * level);
  return estimate;
}

float BoxDistance(Vec3 offset, Vec3 half, float rounding) {
  const Vec3 beyond = glm::abs(offset) - half + rounding;
  return glm::length(glm::max(beyond, 0.0F)) + std::min(Largest(beyond), 0.0F) - rounding;
}

float CylinderDistance(Vec3 point, const Knot& a, const Knot& b, float rounding) {
  const Axial at(point, a.point, b.point);
  const float slope = (b.radius - a.radius) / at.length;
  // The root turns a gap measured across the axis into one square to the slanted wall: at slope
  // 0.75 a gap of 1 counts as 0.8.
  const float side = (at.away - a.radius - slope * at.along) / std::sqrt(1 + slope * slope);
  const float ends = std::max(-at.along, at.along - at.length);
  return Corner(side + rounding, ends + rounding) - rounding;
}

float SlabDistance(Vec3 point, const std::vector<Knot>& corners, float rounding) {
  const Vec2 flat{point.x, point.z};
  float nearest = kFar;
  bool inside = false;
  Vec2 a{corners.back().point.x, corners.back().point.z};
  for (const Knot& corner : corners) {
    const Vec2 b{corner.point.x, corner.point.z};
    const Vec2 edge = b - a;
    const float t = glm::dot(flat - a, edge) / std::max(glm::dot(edge, edge), kTiny);
    nearest = std::min(nearest, glm::distance(flat, a + edge * std::clamp(t, 0.0F, 1.0F)));
    // Counts the edges crossed by a ray towards +x; an odd count means inside. The y of these flat
    // vectors is the point's z. The unequal comparisons rule out a zero `edge.y` before the
    // division, and count a corner shared by two edges once.
    if ((a.y > flat.y) != (b.y > flat.y) && flat.x < a.x + edge.x * (flat.y - a.y) / edge.y) {
      inside = !inside;
    }
    a = b;
  }
  const float faces = std::abs(point.y - corners[0].point.y) - corners[0].radius;
  // The outline is not shrunk first, so rounding swells the slab sideways by its radius while the
  // faces stay in place; `Primitive::Box` allows for that.
  return Corner(inside ? -nearest : nearest, faces + rounding) - rounding;
}

float SmoothMin(float a, float b, float blend) {
  // The dip is deepest where both are equal, at a quarter of `blend`: 1 and 1 with a blend of 0.4
  // give 0.9. A blend of 0 leaves no overlap, and so no division by 0.
  const float overlap = blend - std::abs(a - b);
  return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * blend) : 0);
}

/// Applies an adding or cutting stroke to `distance`, and tells whether its surface is the nearer.
bool Apply(const ShapeStroke& stroke, Vec3 point, float& distance) {
  const float side = stroke.effect == ShapeStroke::Effect::Cut ? -1 : 1;
  const float before = side * distance;
  // From `before + blend` onwards `SmoothMin` returns `before` unchanged, so skipping the solid
  // changes nothing. A cut works on the negated distance, which turns the minimum into a maximum.
  if (stroke.solid.IsBeyond(point, before + stroke.blend)) return false;
  const float own = stroke.solid.Distance(point);
  distance = side * SmoothMin(before, own, stroke.blend);
  return own < before;
}

bool HasVolume(const ShapeStroke& stroke) {
  return stroke.effect == ShapeStroke::Effect::Add || stroke.effect == ShapeStroke::Effect::Cut;
}

bool Contains(const ShapeStroke& stroke, Vec3 point) {
  return !stroke.solid.IsBeyond(point, 0) && stroke.solid.Distance(point) < 0;
}

Vec3 Slope(const Shape& shape, Vec3 point) {
  Vec3 slope{0};
  // These four corners of a cube cancel whatever is constant and add up to four times the slope,
  // with two samples fewer than a pair on every axis.
  for (const Vec3 corner : {Vec3{1, -1, -1}, Vec3{-1, -1, 1}, Vec3{-1, 1, -1}, Vec3{1, 1, 1}}) {
    slope += corner * shape.Distance(point + corner * kSlopeStep);
  }
  return slope / (4 * kSlopeStep);
}

}  // namespace

float Primitive::Distance(Vec3 point) const {
  const Vec3 offset = point - knots[0].point;
  switch (kind) {
    case Kind::Chain:
      return ChainDistance(point, knots);
    case Kind::Ellipsoid:
      return EllipsoidDistance(offset, size);
    case Kind::Box:
      return BoxDistance(offset, size, std::min(rounding, Smallest(size)));
    case Kind::Cylinder:
      return CylinderDistance(point, knots[0], knots[1], std::min(rounding, Fineness()));
    case Kind::Torus:
      return glm::length(Vec2{glm::length(Vec2{offset.x, offset.z}) - size.x, offset.y}) - size.y;
    case Kind::Slab:
      return SlabDistance(point, knots, std::min(rounding, knots[0].radius));
  }
  return kFar;
}

Bounds Primitive::Box() const {
  Bounds bounds;
  for (const Knot& knot : knots) {
    Vec3 reach = size + knot.radius;
    if (kind == Kind::Torus) reach = Vec3{size.x, 0, size.x} + size.y;
    if (kind == Kind::Slab) reach = {rounding, knot.radius, rounding};
    if (kind == Kind::Cylinder) {
      // A disc reaches less far along an axis the more it faces it: an upright cylinder adds its
      // radius in x and z and nothing in y.
      const Vec3 axis = glm::normalize(knots[1].point - knots[0].point);
      reach *= glm::sqrt(glm::max(1.0F - axis * axis, 0.0F));
    }
    bounds.Include(knot.point - reach);
    bounds.Include(knot.point + reach);
  }
  return bounds;
}

float Primitive::Fineness() const {
  if (kind == Kind::Torus) return size.y;
  if (kind == Kind::Ellipsoid || kind == Kind::Box) return Smallest(size);
  const auto radii = std::ranges::minmax(knots, {}, &Knot::radius);
  // The mean keeps a chain that tapers to a point from having no thickness: radii 0 and 0.2 give
  // 0.1.
  const float typical = (radii.min.radius + radii.max.radius) / 2;
  if (kind != Kind::Cylinder) return typical;
  return std::min(typical, glm::distance(knots[0].point, knots[1].point) / 2);
}

// `scale_` is the smallest stretch of the three axes, so that a stretched solid underrates its
// distance rather than overrating it. `ownBounds_` must come after `primitive_`, which has taken
// over the argument. The bits of `corner` pick the box's corners: 5 is (1, 0, 1).
PlacedSolid::PlacedSolid(Primitive primitive, const Mat4& placement)
    : primitive_(std::move(primitive)),
      placement_(placement),
      inverse_(glm::inverse(placement)),
      scale_(Smallest(
          {glm::length(placement[0]), glm::length(placement[1]), glm::length(placement[2])})),
      ownBounds_(primitive_.Box()) {
  for (int corner = 0; corner < 8; ++corner) {
    bounds_.Include(PointInOwnBox(Vec3(corner & 1, corner >> 1 & 1, corner >> 2)));
  }
}

float PlacedSolid::Distance(Vec3 point) const {
  const Vec3 local =
      inverse_[0] * point.x + inverse_[1] * point.y + inverse_[2] * point.z + inverse_[3];
  const float own = primitive_.Distance(local) * scale_;
  // A stretched solid underrates its distance, and `IsBeyond` must never be proved wrong.
  const float toBounds = glm::distance(point, glm::clamp(point, bounds_.low, bounds_.high));
  // Within the bounds `toBounds` is 0, and taking the larger would wipe out the negative distances
  // inside the solid.
  return toBounds > 0 ? std::max(own, toBounds) : own;
}

Vec3 PlacedSolid::FirstPoint() const { return placement_ * Vec4{primitive_.knots[0].point, 1}; }

Vec3 PlacedSolid::PointInOwnBox(Vec3 fractions) const {
  return placement_ * Vec4{ownBounds_.low + ownBounds_.Size() * fractions, 1};
}

float PlacedSolid::OwnBoxVolume() const {
  const Vec3 size = ownBounds_.Size();
  return size.x * size.y * size.z * std::abs(glm::determinant(placement_));
}

float Shape::Distance(Vec3 point) const {
  float distance = kFar;
  for (const ShapeStroke& stroke : strokes) {
    if (HasVolume(stroke)) Apply(stroke, point, distance);
  }
  return distance;
}

Vec3 Shape::Normal(Vec3 point) const {
  const Vec3 slope = Slope(*this, point);
  return glm::dot(slope, slope) > kTiny ? glm::normalize(slope) : kUp;
}

Vec3 Shape::Project(Vec3 point) const {
  constexpr float kFlattest = 0.2F;
  const Vec3 slope = Slope(*this, point);
  // Where the distance changes at half the true rate, the slope is 0.5 long and the step is
  // doubled to make up for it. The floor keeps a nearly flat slope from throwing the point far
  // away.
  return point - slope * Distance(point) / std::max(glm::dot(slope, slope), kFlattest);
}

std::optional<Vec3> Shape::Drop(Vec3 point, Vec3 down) const {
  constexpr float kTouch = 2e-4F;
  const Bounds bounds = Box();
  if (bounds.IsEmpty()) return std::nullopt;
  const float middle = glm::dot(bounds.Centre() - point, down);
  const float reach = glm::length(bounds.Size()) / 2;
  for (float fallen = middle - reach; fallen < middle + reach;) {
    const float gap = Distance(point + down * fallen);
    // `down` must have length 1 for a gap to be a step along it. A gap below `kTouch` ends the
    // fall, so every further step advances by at least that much and the loop ends.
    fallen += gap;
    if (gap < kTouch) return point + down * fallen;
  }
  return std::nullopt;
}

Bounds Shape::Box() const {
  Bounds bounds;
  for (const ShapeStroke& stroke : strokes) {
    if (stroke.effect != ShapeStroke::Effect::Add) continue;
    // One blend lowers the distance by at most a quarter of its width, so half leaves room for the
    // fillet.
    const float swelling = stroke.blend / 2;
    bounds.Include(stroke.solid.Box().low - swelling);
    bounds.Include(stroke.solid.Box().high + swelling);
  }
  return bounds;
}

std::size_t Shape::CoatAt(Vec3 point) const {
  float distance = kFar;
  std::size_t coat = 0;
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    const ShapeStroke& stroke = strokes[i];
    const bool covers = HasVolume(stroke) ? Apply(stroke, point, distance)
                                          : stroke.effect == ShapeStroke::Effect::Paint &&
                                                stroke.softness == 0 && Contains(stroke, point);
    // The last covering stroke with a colour wins. A cut without one still had to go through
    // `Apply`, since later strokes are compared with the distance it leaves.
    if (covers && stroke.color) coat = i;
  }
  return coat;
}

Vec3 Shape::ColorAt(Vec3 point, std::size_t coat) const {
  Vec3 color = strokes[coat].color.value_or(Vec3{1});
  for (std::size_t i = coat + 1; i < strokes.size(); ++i) {
    const ShapeStroke& stroke = strokes[i];
    const float reach = stroke.softness / 2;
    if (stroke.effect != ShapeStroke::Effect::Paint || reach == 0) continue;
    // With a softness of 0.2, paint is full 0.1 inside its solid, half at the surface and gone 0.1
    // outside.
    const float clear = glm::smoothstep(-reach, reach, stroke.solid.Distance(point));
    color = glm::mix(stroke.color.value_or(color), color, clear);
  }
  return color;
}

std::size_t Shape::FillingAt(Vec3 point) const {
  float nearest = kFar;
  std::size_t filling = 0;
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    const ShapeStroke& stroke = strokes[i];
    if (stroke.effect == ShapeStroke::Effect::Fill && Contains(stroke, point)) filling = i;
    if (stroke.effect != ShapeStroke::Effect::Add || stroke.solid.IsBeyond(point, nearest))
      continue;
    const float distance = stroke.solid.Distance(point);
    if (distance > nearest) continue;
    // Clamping to 0 puts all solids that contain the point on a par, so the last listed wins
    // however deep the point lies in another, and also wins over a fill listed before it.
    nearest = std::max(distance, 0.0F);
    filling = i;
  }
  return filling;
}

}  // namespace wrigglet
