#include "engine/draw/paint/shadow_painter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace wrigglet {
namespace {

constexpr Vec3 kShadowColor{0.2F, 0.1F, 0.16F};
/// How far a shadow falls aside for each unit of height. It leans toward the viewer, whatever the
/// sun does, so that it is not lost behind its owner.
constexpr Vec3 kSlant{0.26F, 0, -0.16F};
/// Keeps a shadow from flickering in the ground.
constexpr float kLift = 0.003F;
/// A blob's soft rim lies outside the solid.
constexpr float kBlobSpread = 1.45F;
/// A blob has faded to half when its owner flies this many times its own size above the ground.
constexpr float kHalfFadeHeight = 6;
constexpr std::array kOneWholePart{1.0F};

Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }

/// The floor of a box in the solid's space, pressed onto the ground.
Sprite Footprint(const Solid& solid, const Bounds& box) {
  const Transform& placement = solid.placement;
  const Vec3 half = box.HalfSize() * placement.scale;
  const Vec3 centre = placement.Apply(box.Centre());
  const float height = std::max(centre.y - solid.shadow.groundY, 0.0F);
  return {.shape = SpriteShape::Glow,
          .color = {kShadowColor, solid.shadow.opacity * solid.tint.a},
          .centre = Flat(centre) + kSlant * height + kUp * (solid.shadow.groundY + kLift),
          .right = Flat(placement.rotation * kRight) * half.x,
          .up = Flat(placement.rotation * kForward) * half.z};
}

Sprite Blob(const Solid& solid, const Bounds& bounds) {
  Sprite blob = Footprint(solid, bounds);
  blob.right *= kBlobSpread;
  blob.up *= kBlobSpread;
  const float size = glm::length(bounds.HalfSize() * solid.placement.scale);
  const float height = (solid.placement.Apply(bounds.Centre()).y - solid.shadow.groundY) / size;
  // It also goes as its owner sinks into the ground.
  blob.color.a *= height >= 0 ? 1 / (1 + height / kHalfFadeHeight) : std::max(1 + height * 2, 0.0F);
  return blob;
}

}  // namespace

Sprite ShadowPainter::Reach(const Solid& solid, const Bounds& bounds) {
  return solid.shadow.kind == Shadow::Kind::Blob ? Blob(solid, bounds)
                                                 : Footprint(solid, Outline::AreaAround(bounds));
}

Sprite ShadowPainter::ReachOfPart(const Solid& solid, const Bounds& bounds, const Bounds& part) {
  const Bounds area = Outline::AreaAround(bounds);
  const Bounds touched = Outline::Touched(area, part);
  // The outline's picture lies on the ground as its sprite lays it, from -1 to 1 along the
  // sprite's right and up, which are the solid's x and z.
  const auto onSprite = [&](Vec3 point) {
    return Vec2{point.x - area.low.x, point.z - area.low.z} /
               Vec2{area.high.x - area.low.x, area.high.z - area.low.z} * 2.0F -
           1.0F;
  };
  const Vec2 low = onSprite(touched.low);
  const Vec2 high = onSprite(touched.high);
  const Vec2 middle = (low + high) / 2.0F;
  const Vec2 half = (high - low) / 2.0F;
  Sprite reach = Footprint(solid, area);
  reach.centre += reach.right * middle.x + reach.up * middle.y;
  reach.right *= half.x;
  reach.up *= half.y;
  return reach;
}

void ShadowPainter::Paint(const Pass& pass) {
  blobs_.clear();
  for (const Solid& solid : pass.solids) Add(solid, *solid.mesh, kOneWholePart);
  for (const EatenSolid& eaten : pass.eatenSolids) Add(eaten.solid, *eaten.pieces, eaten.sizes);
  sprites_->Paint(blobs_);
}

template <typename Shape>
void ShadowPainter::Add(const Solid& solid, const Shape& shape, std::span<const float> partSizes) {
  if (solid.shadow.kind == Shadow::Kind::None || !solids_->InView(solid)) return;
  if (solid.shadow.kind == Shadow::Kind::Blob) {
    blobs_.push_back(Blob(solid, solids_->BoundsOf(solid)));
    return;
  }
  PaintedOutline& painted = outlines_.Get(solid.asset, shape);
  const auto partsLeft = std::ranges::count_if(partSizes, [](float size) { return size > 0; });
  if (partsLeft != painted.partsLeft) {
    painted.partsLeft = partsLeft;
    painted.texture.Write(0, 0, painted.outline.Paint(partSizes));
  }
  sprites_->Paint(Footprint(solid, painted.outline.Area()), painted.texture);
}

}  // namespace wrigglet
