/*
 * Computes a sheet of white shapes pixel by pixel and finds points on it. Most painters turn a
 * point into a signed distance, negative inside the shape, which `Inside` makes into a soft edge.
 * `PaintSpriteSheet` and `SpriteSheetPoint` map between cell and shape in opposite directions, so
 * a change to the layout or to `kFill` has to reach both.
 */
#include "engine/draw/sprite_shape.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace wrigglet {
namespace {

constexpr int kCell = 128;
/// How much of a cell its shape spans; the clear margin keeps neighbours from bleeding in.
constexpr float kFill = 0.94F;
// In shape units, where the outline is at 1: about 3 pixels of a 128-pixel cell.
constexpr float kEdgeSoftness = 0.05F;

/// Opaque where `distance` is negative.
float Inside(float distance) { return std::clamp(-distance / kEdgeSoftness, 0.0F, 1.0F); }

// The brightness is stored already multiplied by the opacity: 1 at half opacity gives 0.5.
Color Grey(float brightness, float opacity) { return {Vec3(brightness * opacity), opacity}; }

// Clamping `share` to the stroke's ends gives it round caps. `from` and `to` must differ, since
// their squared distance is the divisor.
float DistanceToStroke(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float share = std::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.F, 1.F);
  return glm::distance(point, from + along * share);
}

// Moved out by the softness, so it is opaque right up to 1 and gone at 1.05, just inside the
// cell's border at about 1.06.
Color Square(Vec2 point) {
  return Grey(1, Inside(std::max(std::abs(point.x), std::abs(point.y)) - 1 - kEdgeSoftness));
}

Color Disc(Vec2 point) { return Grey(1, Inside(glm::length(point) - 1)); }

Color Glow(Vec2 point) { return Grey(1, 1 - glm::smoothstep(0.3F, 1.0F, glm::length(point))); }

Color Ring(Vec2 point) { return Grey(1, Inside(std::abs(glm::length(point) - 0.9F) - 0.1F)); }

Color Hole(Vec2 point) {
  const float radius = glm::length(point);
  const float turn = std::atan2(point.y, point.x);
  // Whole multiples of `turn` make the outline meet itself where `atan2` jumps from pi to -pi. The
  // radius stays between 0.865 and 0.995.
  const float crumbly = 0.93F + 0.035F * std::sin(turn * 7) + 0.03F * std::sin(turn * 4 + 1);
  const float lip = 1 - 1.8F * (radius - 0.74F) * (radius - 0.74F) / 0.25F;
  // The far wall catches a little light.
  const float burrow = 0.2F + 0.25F * Inside(0.56F - glm::distance(point, Vec2(0, -0.26F)));
  return Grey(glm::mix(lip, burrow, Inside(radius - 0.66F)), Inside(radius - crumbly));
}

// The smallest of the distances to four circles joins them into one outline.
Color Puff(Vec2 point) {
  const float distance = std::min({glm::distance(point, Vec2(-0.42F, -0.15F)) - 0.52F,
                                   glm::distance(point, Vec2(0.05F, 0.28F)) - 0.6F,
                                   glm::distance(point, Vec2(0.46F, -0.12F)) - 0.5F,
                                   glm::distance(point, Vec2(0, -0.35F)) - 0.48F});
  // Halving the distance doubles the width of the soft edge.
  return Grey(0.94F + 0.06F * point.y, Inside(distance / 2));
}

Color Sparkle(Vec2 point) {
  // A power below 1 bends the sides inward: the points reach 1 on the axes, but the diagonal only
  // about 0.31 each way.
  const float pinched = std::pow(std::abs(point.x), 0.6F) + std::pow(std::abs(point.y), 0.6F);
  return Grey(1, Inside((pinched - 1) / 2));
}

Color Arrow(Vec2 point) {
  // Folding x lets one slanted stroke draw both halves of the head.
  const Vec2 half{std::abs(point.x), point.y};
  const Vec2 tip{0, 0.68F};
  const float distance = std::min(DistanceToStroke(half, {0, -0.68F}, tip),
                                  DistanceToStroke(half, {0.56F, 0.1F}, tip));
  return Grey(glm::mix(0.55F, 1.0F, Inside(distance - 0.24F)), Inside(distance - 0.32F));
}

/// In the order of `SpriteShape`.
constexpr std::array kPainters{Square, Disc, Glow, Ring, Hole, Puff, Sparkle, Arrow};
constexpr int kShapes = kPainters.size();

}  // namespace

Pixels PaintSpriteSheet() {
  Pixels sheet = Pixels::Blank(kCell * kShapes, kCell);
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      const Vec2 point = ((Vec2(x, y) + 0.5F) * (2.0F / kCell) - 1.0F) / kFill;
      for (int shape = 0; shape < kShapes; ++shape) {
        sheet.Set(shape * kCell + x, y, kPainters[shape](point));
      }
    }
  }
  return sheet;
}

// For `Disc` at (1, 0), x in the cell is 0.97, so on the sheet it is (1 + 0.97) / 8, about 0.246.
Vec2 SpriteSheetPoint(SpriteShape shape, Vec2 point) {
  const Vec2 inCell = point * (kFill / 2) + 0.5F;
  return {(static_cast<float>(shape) + inCell.x) / kShapes, inCell.y};
}

}  // namespace wrigglet
