/*
 * Turns strokes into screen triangles whose vertices carry the measures that the shaders work
 * with. Each paint method lays the stroke's plane on the screen, drops what cannot be seen,
 * collects corners in `triangles_` and passes them on through Submit under one material. That list
 * is shared, so it has to be empty between strokes, or the corners of one would end up in the
 * batch of the next.
 */
#include "engine/ui/paint/triangle_brush.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/paint/picture_atlas.h"
#include "engine/ui/text_layout.h"

namespace wrigglet {
namespace {

constexpr float kTooSmall = 0.01F;   // Pixels to the unit below which nothing can be seen.
constexpr float kBoldness = 0.018F;  // Ems by which every letter is thickened.
constexpr float kSolid = 1e5F;       // The wall of a box that is not hollow.

/// A stroke's own plane, as it lies on the screen.
struct Plane {
  // Only x and y of the turned axes are kept, so a node turned away from the screen narrows: at 60
  // degrees about its up axis, `right` is half as long.
  Plane(const Transform& place, float pixelsPerUnit)
      : origin(Vec2(place.position) * pixelsPerUnit),
        right(Vec2(place.rotation * kRight) * place.scale.x * pixelsPerUnit),
        up(Vec2(place.rotation * kUp) * place.scale.y * pixelsPerUnit),
        scale(glm::length(right), glm::length(up)),
        leastScale(std::min(scale.x, scale.y)) {}

  Vec2 ToPixels(Vec2 point) const { return origin + right * point.x + up * point.y; }

  // Declared in the order in which they are worked out: `scale` needs `right` and `up`, and
  // `leastScale` needs `scale`.
  Vec2 origin;
  Vec2 right;
  Vec2 up;
  Vec2 scale;
  float leastScale;
};

// The painter blends with GL_ONE, so a colour must already carry its opacity.
Color Premultiplied(Color color) { return {Vec3(color) * color.a, color.a}; }

template <class Corner>
void Quad(Vec2 low, Vec2 high, const Corner& corner) {
  for (const Vec2 point : {low, Vec2(high.x, low.y), high, low, high, Vec2(low.x, high.y)}) {
    corner(point);
  }
}

/// The share of a box that a clock's hand sweeps.
template <class Corner>
void Sector(Vec2 half, float share, const Corner& corner) {
  // The box's corners lie at odd eighths of a turn, so steps of an eighth never cut one off. A
  // share of 0.3 takes three triangles, the last from 0.25 to 0.3.
  constexpr float kEighth = 0.125F;
  const auto rim = [half](float turn) {
    const Vec2 hand{std::sin(2 * kPi * turn), std::cos(2 * kPi * turn)};
    // Dividing by the larger part pushes the hand out from the circle to the box's edge.
    return half * hand / std::max(std::abs(hand.x), std::abs(hand.y));
  };
  for (int i = 0; static_cast<float>(i) * kEighth < share; ++i) {
    const float from = static_cast<float>(i) * kEighth;
    corner(Vec2(0));
    corner(rim(from));
    corner(rim(std::min(share, from + kEighth)));
  }
}

template <class Corner>
void Cover(Vec2 half, Fill fill, const Corner& corner) {
  const float amount = std::min(fill.amount, 1.F);
  if (fill.method == FillMethod::Radial) {
    Sector(half, amount, corner);
  } else {
    // An amount of 0.25 ends halfway between the left edge and the middle.
    Quad(-half, {half.x * (2 * amount - 1), half.y}, corner);
  }
}

}  // namespace

void TriangleBrush::PaintBox(const Stroke& stroke, const BoxShape& shape, Fill fill) {
  const Plane plane(stroke.place, pixelsPerUnit_);
  Vec2 half = stroke.size / 2.F;
  // Written as a negation so that an amount that is not a number is turned away too.
  if (plane.leastScale < kTooSmall || !(fill.amount > 0) || half.x <= 0 || half.y <= 0) return;

  // A bar is a shorter box and not a cut one, so that both its ends are round.
  Vec2 centre{0};
  if (fill.method == FillMethod::Horizontal) {
    // The least bar is its two round ends. With a radius and half height of 10 and a half width of
    // 50, an amount of 0.5 gives a half width of 30 and a centre at -20: from -50 to 10.
    const float cap = std::min({shape.radius, half.x, half.y});
    const float shown = glm::mix(cap, half.x, std::min(fill.amount, 1.F));
    centre.x = shown - half.x;
    half.x = shown;
    // The box is already shortened, and Cover would cut it a second time.
    fill.amount = 1;
  }

  const Vec2 halfPixels = half * plane.scale;
  // In the shader, an outline of -kSolid leaves the fill colour everywhere, and a ring of kSolid
  // leaves the depth as it is. A softness of 4 pixels gives a sharpness of 0.25, and anything
  // under one pixel gives 1.
  const Vec4 measures{std::min({shape.radius * plane.leastScale, halfPixels.x, halfPixels.y}),
                      shape.outline > 0 ? shape.outline * plane.leastScale : -kSolid,
                      shape.ring > 0 ? shape.ring * plane.leastScale : kSolid,
                      1 / std::max(1.F, shape.softness * plane.leastScale)};
  const Color top = Premultiplied(stroke.color * stroke.tint);
  const Color bottom = Premultiplied(stroke.color * stroke.tint * shape.shade);
  // Keeps its own hue but fades with the stroke's opacity.
  const Color outline =
      Premultiplied(shape.outlineColor * stroke.tint * Color(1, 1, 1, stroke.color.a));
  // One more pixel all round, as the shader's smooth edge runs half a pixel past the box and would
  // be cut off.
  const Vec2 withFringe = half + 1.F / plane.scale;
  Cover(withFringe, fill, [&](Vec2 point) {
    // The shader measures from the middle of the shortened box, so the spot leaves out `centre`.
    triangles_.push_back({plane.ToPixels(centre + point), Vec4(point * plane.scale, halfPixels),
                          measures, glm::mix(bottom, top, 0.5F + 0.5F * point.y / withFringe.y),
                          outline});
  });
  Submit(UiMaterial::Box);
}

void TriangleBrush::PaintPicture(const Stroke& stroke, const Picture& picture, Fill fill) {
  const Plane plane(stroke.place, pixelsPerUnit_);
  if (plane.leastScale < kTooSmall || !(fill.amount > 0)) return;
  if (stroke.size.x <= 0 || stroke.size.y <= 0) return;
  // Asked for only after the tests above, since finding a picture marks it as shown and may take
  // up room.
  const auto patch = pictures_.Find(picture, stroke.size * plane.scale, overlay_);
  if (!patch) return;

  // Fits the picture inside the box: 200 by 100 texels in a box of 100 by 100 are halved, and
  // leave room above and below.
  const Vec2 room = stroke.size / patch->size;
  const Vec2 half = patch->size * std::min(room.x, room.y) / 2.F;
  const Color color = Premultiplied(stroke.color * stroke.tint);
  Cover(half, fill, [&](Vec2 point) {
    // Goes by the whole picture, so a partial fill cuts it rather than squeezing it.
    const Vec2 uv = glm::mix(patch->uvLow, patch->uvHigh, 0.5F + 0.5F * point / half);
    triangles_.push_back({plane.ToPixels(point), Vec4(uv, 0, 0), Vec4(0), color, Color(0)});
  });
  Submit(UiMaterial::Picture);
}

void TriangleBrush::PaintText(const Stroke& stroke, const TextLayout& layout,
                              const TextStyle& style) {
  const Plane plane(stroke.place, pixelsPerUnit_);
  if (plane.leastScale < kTooSmall) return;
  // Makes the edge one pixel wide. At 50 pixels to the em this is 22, and the field changes by 1 /
  // 22 over a pixel.
  const float sharpness = 2 * Font::kReach * layout.size * plane.leastScale;

  const auto coat = [&](Color color, float thickening, float drop) {
    // A lower threshold reaches further out: boldness alone brings it from 0.5 to about 0.459.
    const Vec4 measures{0.5F - 0.5F * (kBoldness + thickening) / Font::kReach, sharpness, 0, 0};
    const Color ink = Premultiplied(color * stroke.tint);
    // The rim of a letter's patch that this coat does not reach is left out: pixels are the cost.
    const float onePixel = 2 * Font::kReach / sharpness;
    // At 50 pixels to the em, a plain letter can spare 0.22 - 0.018 - 0.02 = 0.182 ems on each
    // side.
    const float spare = std::max(0.F, Font::kReach - kBoldness - thickening - onePixel);
    for (const TextLayout::Letter& letter : layout.letters) {
      const Glyph& glyph = letter.glyph;
      // A blank has no extent, and the next line would divide by zero.
      if (glyph.low == glyph.high) continue;
      const Vec2 trim = spare / (glyph.high - glyph.low);
      // Corners are shares of the patch, so position and texture are trimmed alike.
      Quad(trim, 1.F - trim, [&](Vec2 corner) {
        const Vec2 ems = glm::mix(glyph.low, glyph.high, corner) - Vec2(0, drop);
        triangles_.push_back({plane.ToPixels(letter.pen + ems * layout.size),
                              Vec4(glm::mix(glyph.uvLow, glyph.uvHigh, corner), 0, 0), measures,
                              ink, Color(0)});
      });
    }
  };

  // Every outline goes down before any letter, so that none covers its neighbour.
  const Color outline = style.outlineColor * Color(1, 1, 1, stroke.color.a);
  if (style.drop > 0) coat(outline, style.outline, style.drop);
  if (style.outline > 0) coat(outline, style.outline, 0);
  coat(stroke.color, 0, 0);
  // All coats go in together, which keeps their order within one batch.
  Submit(UiMaterial::Text);
}

// Add copies the corners, so the list can be emptied at once and its memory reused. A text of
// blanks adds nothing.
void TriangleBrush::Submit(UiMaterial material) {
  batches_.Add(material, triangles_);
  triangles_.clear();
}

}  // namespace wrigglet
