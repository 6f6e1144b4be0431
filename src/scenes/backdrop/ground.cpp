/*
 * Paints a level's ground as a stack of flat sheets, from the base colour up to the litter or the
 * cloth. One random generator feeds every shape and spot, so a draw that is added or moved changes
 * what is painted after it. Scattered things find their places through OpenSpot, which filters
 * SpotInView by the patch and by IsWet. The last two know nothing of the painted shapes, so their
 * sizes must be kept in step with the painter's.
 */
#include "scenes/backdrop/ground.h"

#include <array>
#include <cmath>
#include <utility>

#include "scenes/backdrop/flat_art.h"
#include "scenes/backdrop/litter.h"

namespace wrigglet {
namespace {

/// Farther than any camera sees.
constexpr float kHorizon = 12;

/// The z of the bottom and top edges of a 9:16 screen, and of a 9:21 one.
constexpr Vec2 kUsualDepths{-1.15F, 1.75F};
constexpr Vec2 kWidestDepths{-1.45F, 2.7F};
/// Half the width that a 9:16 screen shows at `z`; a 3:4 one shows a third more.
float UsualHalfWidth(float z) { return 0.665F + 0.118F * z; }

constexpr Vec2 kPatchCentre{0, 0.03F};
constexpr Vec2 kPatchRadii{0.63F, 0.53F};
constexpr Vec2 kPondRadii{0.5F, 0.27F};
/// The z of the water's edge on a shore.
constexpr float kTideLine = 1.2F;

constexpr Color kFoam = Rgb(0xf6feff);

// Dividing by the radii turns the oval into a circle of radius 1. A point right on the edge counts
// as outside.
bool InOval(Vec2 offset, Vec2 radii) { return glm::length(offset / radii) < 1; }

// Good for one picture: Paint needs a temporary and moves the art out of it.
class GroundPainter {
 public:
  GroundPainter(const Ground& ground, std::uint64_t seed) : ground_(ground), random_(seed) {}

  Mesh Paint() && {
    PaintBase();
    if (ground_.feature == Ground::Feature::MownStripes) {
      PaintStripes();
    } else {
      PaintDapples();
    }
    if (ground_.kind == Ground::Kind::Shore) PaintSea();
    if (ground_.feature == Ground::Feature::Pond) PaintPond();
    if (ground_.feature != Ground::Feature::PicnicCloth) PaintPatch();
    PaintLitter();
    // The cloth's corners reach past the oval that OpenSpot keeps clear, so it comes after the
    // litter and covers what lies there.
    if (ground_.feature == Ground::Feature::PicnicCloth) PaintCloth();
    return std::move(art_).Finish();
  }

 private:
  void PaintBase() {
    const Color rim = Deepened(ground_.color, 0.2F);
    art_.Fill(Oval(Vec2(kHorizon), 8), rim);
    art_.NextSheet();
    // The rim has the colour of the sheet beneath, so the lighter middle fades out without a
    // visible edge.
    art_.Fill(Placed(Oval({1.9F, 2.6F}, 24), {0, 0.3F}), Deepened(ground_.color, -0.05F), rim);
  }

  Color Sunlit() const { return Deepened(ground_.color, -0.12F); }

  /// Pools of sunlight.
  void PaintDapples() {
    // One sheet is enough even where pools overlap, because they have the same colour. OpenSpot
    // clears just their centres; what laps over the patch or the water is painted over later.
    art_.NextSheet();
    for (int dapple = 0; dapple < 11; ++dapple) {
      const Vec2 at = OpenSpot(0.12F);
      const Contour pool = Blob(Vec2(0.2F, 0.13F) * random_.Float(0.5F, 1.3F), 0.1F, 32);
      art_.Fill(Placed(pool, at), Sunlit());
    }
  }

  void PaintStripes() {
    constexpr float kWidth = 0.24F;
    art_.NextSheet();
    for (int stripe = -5; stripe <= 7; ++stripe) {
      const Contour band{{-3, 0}, {3, 0}, {3, kWidth}, {-3, kWidth}};
      // Bands 0.24 wide are set 0.48 apart along z. Turned by 18 degrees, they lie about 0.46
      // apart across their length, which leaves bare strips of about 0.22 and no overlap.
      art_.Fill(Placed(band, {0, 2 * kWidth * static_cast<float>(stripe)}, 1, 18), Sunlit(),
                ground_.color);
    }
  }

  void PaintSea() {
    const Color water = ground_.waterColor;
    const Color shallows = glm::mix(water, kFoam, 0.45F);
    // Each wave covers everything beyond its line, so they must run from the land outward. Of the
    // first foam, from 1.17, just the strip up to the shallows at about 1.22 stays in sight.
    PaintWave(-0.15F, Deepened(ground_.color, 0.25F), Deepened(ground_.color, 0.7F), 0);
    PaintWave(-0.03F, kFoam, kFoam, 0.022F);
    PaintWave(0.02F, shallows, water, 0.01F);
    PaintWave(0.3F, kFoam, kFoam, 0.012F);
    PaintWave(0.32F, water, Deepened(water, 0.4F), 0.004F);
    PaintWave(0.85F, Deepened(water, 0.25F), Deepened(water, 0.55F), 0.01F);
    art_.NextSheet();
    for (int glint = 0; glint < 26; ++glint) {
      // Glints begin at 1.62, past the second line of foam: the water that follows it starts at
      // 1.52 and swells by 0.05 at most.
      const Vec2 at{random_.Float(-1, 1), random_.Float(kTideLine + 0.42F, kWidestDepths.y)};
      art_.Fill(Placed(Oval({random_.Float(0.03F, 0.06F), 0.008F}, 8), at), shallows);
    }
  }

  /// Covers everything beyond a wavy line, `beyond` the tide line, whose edge is frilled.
  void PaintWave(float beyond, Color nearColor, Color farColor, float frill) {
    constexpr int kSteps = 60;
    constexpr float kStep = 0.021F;
    Contour edge;
    Contour offshore;
    for (int step = -kSteps; step <= kSteps; ++step) {
      // Fine steps reach 59 * 0.021 = 1.24 to either side, wider than SpotInView ever goes. The
      // two end points jump to 60 * 0.2 = 12, the horizon.
      const float x = static_cast<float>(step) * (std::abs(step) == kSteps ? 0.2F : kStep);
      // The shared tide keeps neighbouring lines almost parallel, while the small shift by
      // distance stops far ones from being copies of each other.
      const float swell = 0.05F * std::sin(x * 3.6F + tide_ + beyond * 2.5F);
      edge.emplace_back(x, kTideLine + beyond + swell - frill * std::abs(std::sin(x * 19)));
      offshore.emplace_back(x, kTideLine + beyond + 0.8F);
    }
    art_.NextSheet();
    art_.FillBetween(edge, nearColor, offshore, farColor);
    // The offshore line is straight, so one rectangle can carry on from it to the horizon on the
    // same sheet.
    const float z = offshore.front().y;
    art_.Fill({{-kHorizon, z}, {kHorizon, z}, {kHorizon, kHorizon}, {-kHorizon, kHorizon}},
              farColor);
  }

  void PaintPond() {
    // The three layers reuse one outline. A fresh blob for each would have other lumps, and the
    // bank and shallows would vary in width.
    const Contour outline = Blob(kPondRadii, 0.05F, 56);
    const Color water = ground_.waterColor;
    const Color shallows = glm::mix(water, kFoam, 0.5F);
    art_.Overlay(Placed(outline, kPondCentre, 1.1F), ground_.patchColor);
    art_.Overlay(Placed(outline, kPondCentre), shallows);
    art_.Overlay(Placed(outline, kPondCentre, 0.93F), Deepened(water, 0.25F), water);
  }

  /// It lies a little sunken, so the far bank shades it.
  void PaintPatch() {
    // 256 corners give each of the 32 scallops 8 of its own. A shore has no grass to bite into the
    // edge.
    const Contour outline =
        Blob(kPatchRadii, 0.035F, 256, ground_.kind == Ground::Kind::Shore ? 0 : 0.06F);
    const Color earth = ground_.patchColor;
    const Color bank = Deepened(earth, 0.24F);
    const Color verge = Sunlit();
    art_.Overlay(Placed(Blob(kPatchRadii + 0.09F, 0.03F, 64), kPatchCentre), verge);
    art_.Overlay(Placed(outline, kPatchCentre), bank);
    // Shrinking leaves a bank of about 0.015 at the near and far ends. The shift toward the viewer
    // widens the far one to 0.027 and narrows the near one to 0.003.
    art_.Overlay(Placed(outline, kPatchCentre - Vec2(0, 0.012F), 0.972F), Deepened(earth, -0.14F),
                 earth);
    art_.NextSheet();
    for (int crumb = 0; crumb < 30; ++crumb) {
      // Each crumb gets its own twelfth-degree-wide thirtieth of the circle and strays over half
      // of it, so they spread all the way round without bunching up.
      const float angle = 2 * kPi * (static_cast<float>(crumb) + random_.Float(0, 0.5F)) / 30;
      const Vec2 at =
          Vec2(std::cos(angle), std::sin(angle)) * kPatchRadii * random_.Float(0.4F, 0.86F);
      art_.Fill(Placed(Oval({0.012F, 0.009F}, 7), kPatchCentre + at, random_.Float(0.5F, 1.3F)),
                Deepened(earth, crumb % 3 == 0 ? -0.25F : 0.17F));
    }
  }

  /// The small flat things that maggots crawl straight over.
  void PaintLitter() {
    // The spots come from OpenSpot, so the centres of the litter keep 0.05 off the patch and the
    // water.
    Litter litter(art_, random_, ground_.color, 1, [this] { return OpenSpot(0.05F); });
    switch (ground_.kind) {
      case Ground::Kind::Meadow:
        litter.StrewGrass(80);
        litter.StrewDaisies(20);
        break;
      case Ground::Kind::Shore:
        litter.StrewRipples(30);
        litter.StrewGrains(70);
        break;
      case Ground::Kind::Forest:
        litter.StrewGrass(45);
        litter.StrewLeaves(55);
        break;
    }
  }

  void PaintCloth() {
    constexpr Gingham kCloth{.checks{13, 11},
                             .checkSize{0.088F, 0.088F},
                             .centre = kPatchCentre,
                             .degrees = -5,
                             .threads{Rgb(0xe6f4fb), Rgb(0xb4dcf5), Rgb(0x86c2ee)}};
    const Contour hem = kCloth.Outline(0.018F);
    const Color shade = Deepened(ground_.color, 0.4F);
    // The shade is the cloth's own outline, moved a little to the right and toward the viewer, so
    // a thin edge of it shows there.
    art_.Overlay(Placed(hem, {0.01F, -0.016F}), shade);
    art_.Overlay(hem, kFoam);
    art_.NextSheet();
    art_.FillChecks(kCloth);
  }

  Contour Blob(Vec2 radii, float unevenness, int corners, float scallop = 0) {
    return UnevenOval(radii, corners, unevenness, random_, scallop);
  }

  /// A point that is at least `room` from the patch and the water.
  Vec2 OpenSpot(float room) {
    // Draws until a spot fits, so room must stay small enough to leave part of the view open, or
    // this never ends.
    while (true) {
      const Vec2 at = SpotInView(random_);
      // The patch is painted with an unevenness of 0.035, which swells it to 1.056 times its radii
      // at most; 1.06 covers that.
      if (!InOval(at - kPatchCentre, kPatchRadii * 1.06F + room) && !ground_.IsWet(at, room))
        return at;
    }
  }

  Ground ground_;
  Random random_;
  // Must stay below random_, since members are initialised in the order they are declared and this
  // one draws from it.
  float tide_ = random_.Float(0, 2 * kPi);
  FlatArt art_;
};

}  // namespace

bool Ground::IsWet(Vec2 point, float radius) const {
  // The shallows come no nearer than 1.2 + 0.02 - 0.05 - 0.01 = 1.16, so a limit of 1.14 takes
  // them in.
  if (kind == Kind::Shore) return point.y + radius > kTideLine - 0.06F;
  // The pond's unevenness of 0.05 swells it to 1.08 times its radii at most. Adding the radius to
  // both is exact along the axes and close to it between them.
  return feature == Feature::Pond && InOval(point - kPondCentre, kPondRadii * 1.08F + radius);
}

Vec2 SpotInView(Random& random) {
  const bool usual = random.Float(0, 1) < 0.65F;
  const Vec2 depths = usual ? kUsualDepths : kWidestDepths;
  const float z = random.Float(depths.x, depths.y);
  // Wider screens show a third more, but not above the usual top edge, which just taller screens
  // reach. At z = 0 the half width is 0.68 in the usual case and 0.88 in the other.
  const float halfWidth = UsualHalfWidth(z) * (usual || z > kUsualDepths.y ? 1.02F : 1.33F);
  return {random.Float(-halfWidth, halfWidth), z};
}

Mesh PaintGround(const Ground& ground, std::uint64_t seed) {
  return GroundPainter(ground, seed).Paint();
}

}  // namespace wrigglet
