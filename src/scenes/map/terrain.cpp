// The painted ground of the animal map.
#include <array>
#include <cmath>
#include <utility>

#include "game/level/levels.h"
#include "scenes/backdrop/flat_art.h"
#include "scenes/backdrop/litter.h"
#include "scenes/map/geography.h"
#include "scenes/map/map_parts.h"

namespace wrigglet {
namespace {

// Builds the map's ground as one mesh, laying flat shapes over each other from the near edge to
// the far one. Bands run on past their far line and the next band covers the excess, so the order
// of calls in `Paint` decides what shows. Litter comes after the ground, then the trail and the
// boardwalk, and the clearings last. All the uneven outlines, spots and tilts draw on one seeded
// generator, so an added or moved draw changes everything painted after it.
constexpr Color kGrass = Rgb(0x8fd958);
constexpr Color kSand = Rgb(0xf8d68e);
constexpr Color kSea = Rgb(0x3cc6ea);
constexpr Color kShallows = Rgb(0x8fe2f2);
constexpr Color kFoam = Rgb(0xf6feff);
constexpr Color kMoss = Rgb(0x3f9e7c);
constexpr Color kPlank = Rgb(0xcf9157);
/// Of the trail and the clearings, in each environment.
constexpr std::array kEarth{Rgb(0xe6bf8a), Rgb(0xe6b674), Rgb(0xbd8f68)};

constexpr float kLitterSize = 6;
/// Past the side of any screen.
constexpr float kSide = kMapHalfWidth + 0.5F;

class TerrainPainter {
 public:
  // Only a temporary or moved painter can call this, because it gives `art_` away: one painter
  // makes one mesh.
  Mesh Paint() && {
    PaintBand(kMapNearEdge, kMeadowEnd, kGrass, 0);
    PaintDapples(kGrass, kMapNearEdge, kMeadowEnd - 1.5F);
    PaintPond();
    PaintShore();
    PaintBand(kForestStart - 0.12F, kForestStart, Deepened(kMoss, 0.35F), -0.16F);
    PaintBand(kForestStart, kMapFarEdge, kMoss, -0.16F);
    // A dapple reaches about 0.85 * 1.3 = 1.1 from its spot, plus its unevenness. Starting 1.5
    // inside the forest keeps it off the wavy edge, which no later band would cover.
    PaintDapples(kMoss, kForestStart + 1.5F, kMapFarEdge);
    PaintLitter();
    // The trail gives way to planks where it meets the sand, between two clearings.
    PaintTrail(-3, 5.45F, kEarth[0]);
    PaintTrail(10.68F, kMapPlaces + 2, kEarth[2]);
    // The planks overlap the two trails by 0.03 and 0.04, so that no bare ground shows at the
    // joints.
    PaintBoardwalk(5.42F, 10.72F);
    for (int place = 0; place < kMapPlaces; ++place) PaintClearing(place);
    return std::move(art_).Finish();
  }

 private:
  /// Covers the map from a wavy, frilled line at `from` until safely past `to`.
  void PaintBand(float from, float to, Color color, float frill) {
    constexpr int kSteps = 60;
    Contour edge;
    Contour beyond;
    for (int step = -kSteps; step <= kSteps; ++step) {
      const float x = kSide * static_cast<float>(step) / kSteps;
      // The phase follows `from`, so distant edges wave differently, while a rim 0.12 before its
      // band shifts by only 0.048 radians and runs almost parallel to it.
      const float swell = 0.25F * std::sin(x * 0.8F + from * 0.4F);
      // The absolute sine makes scallops about 0.85 wide. A positive frill bulges towards the far
      // edge, a negative one towards the near edge.
      edge.emplace_back(x, from + swell + frill * std::abs(std::sin(x * 3.7F)));
      // The extra 1 must exceed the furthest that the next band's edge can recede, which is 0.25
      // of swell and 0.16 of frill.
      beyond.emplace_back(x, to + 1);
    }
    art_.NextSheet();
    art_.FillBetween(edge, color, beyond, color);
  }

  void PaintDapples(Color ground, float from, float to) {
    art_.NextSheet();
    for (int dapple = 0; dapple < 18; ++dapple) {
      const Vec2 at = Spot(from, to);
      art_.Fill(Placed(Blob(Vec2(1.3F, 0.85F), 0.1F), at, random_.Float(0.5F, 1.3F)),
                Deepened(ground, -0.14F));
    }
  }

  void PaintPond() {
    // One outline serves all three rings, so their bumps line up; a new blob for each would let
    // the rims vary in width or cross.
    const Contour outline = Blob(kMeadowPondRadii, 0.05F);
    art_.Overlay(Placed(outline, kMeadowPond, 1.05F), kEarth[0]);
    art_.Overlay(Placed(outline, kMeadowPond, 0.93F), kShallows);
    art_.Overlay(Placed(outline, kMeadowPond, 0.84F), kSea);
  }

  void PaintShore() {
    PaintBand(kMeadowEnd - 0.12F, kMeadowEnd, Deepened(kGrass, 0.35F), 0.16F);
    PaintBand(kMeadowEnd, kSeaStart, kSand, 0.16F);
    PaintBand(kSeaStart - 0.3F, kSeaStart, Deepened(kSand, 0.3F), 0);
    // A band of no length still covers 1 unit. The shallows start 0.16 further on, which leaves a
    // thin line of foam.
    PaintBand(kSeaStart, kSeaStart, kFoam, -0.1F);
    PaintBand(kSeaStart + 0.16F, kSeaStart + 1, kShallows, -0.06F);
    PaintBand(kSeaStart + 0.8F, kSeaEnd, kSea, -0.08F);
    Litter(art_, random_, Deepened(kSea, -1.1F), kLitterSize * 0.8F, [this] {
      return Spot(kSeaStart + 1.3F, kSeaEnd - 1.3F);
    }).StrewRipples(70);
    // On this shore the order is reversed, shallows before foam before sand, since painting still
    // goes from near to far. The frills turn positive, so that the foam bulges onto the beach here
    // too.
    PaintBand(kSeaEnd - 0.7F, kSeaEnd, kShallows, 0.08F);
    PaintBand(kSeaEnd - 0.16F, kSeaEnd, kFoam, 0.1F);
    PaintBand(kSeaEnd + 0.05F, kForestStart, kSand, 0);
    for (int place = 0; place < kMapPlaces; ++place) {
      if (EnvironmentOf(place) == 1) PaintIsland(PlaceOnMap(place));
    }
  }

  void PaintIsland(Vec2 at) {
    const Contour outline = Blob(kIslandRadii, 0.03F);
    const Vec2 below = at - Vec2(0, 0.08F);
    art_.Overlay(Placed(outline, below, 1.2F), kShallows);
    art_.Overlay(Placed(outline, below, 1.07F), kFoam);
    art_.Overlay(Placed(outline, below), Deepened(kSand, 0.5F));
    // The top sits 0.12 further back than the darker shape under it, which therefore shows as a
    // bank along the near side.
    art_.Overlay(Placed(outline, at + Vec2(0, 0.04F), 0.98F), kSand);
  }

  void PaintLitter() {
    Litter meadow = LitterBetween(kMapNearEdge, kMeadowEnd - 0.7F, kGrass);
    meadow.StrewGrass(110);
    meadow.StrewDaisies(36);
    LitterBetween(kMeadowEnd + 0.5F, kSeaStart - 0.6F, kSand).StrewGrains(40);
    LitterBetween(kSeaEnd + 0.4F, kForestStart - 0.5F, kSand).StrewGrains(30);
    Litter forest = LitterBetween(kForestStart + 0.5F, kMapFarEdge, kMoss);
    forest.StrewGrass(70);
    forest.StrewLeaves(130);
  }

  Litter LitterBetween(float from, float to, Color ground) {
    // The span is captured by value because the picker runs after this method has returned. It
    // draws again until it hits open ground, so the span must contain some.
    return {art_, random_, ground, kLitterSize, [=, this] {
              Vec2 at = Spot(from, to);
              while (!IsOpenGround(at, 0.15F)) at = Spot(from, to);
              return at;
            }};
  }

  void PaintTrail(float from, float to, Color earth) {
    PaintRibbon(from, to, 0.36F, Deepened(earth, 0.3F));
    PaintRibbon(from, to, 0.29F, earth);
    art_.NextSheet();
    Pace(from, to, 0.42F, [&](Vec2 at, float degrees) {
      art_.Fill(Placed(Oval({0.11F, 0.06F}, 8), at, 1, degrees), Deepened(earth, -0.55F));
    });
  }

  /// A strip along the trail, with a round end.
  void PaintRibbon(float from, float to, float halfWidth, Color color) {
    Contour right;
    Contour left;
    Pace(from, to, 0.12F, [&](Vec2 at, float degrees) {
      const Contour across = Placed({{0, -halfWidth}, {0, halfWidth}}, at, 1, degrees);
      right.push_back(across[0]);
      left.push_back(across[1]);
    });
    art_.NextSheet();
    art_.FillBetween(right, color, left, color);
    // `Pace` stops short of `to` by up to one step, and the disc at the exact end fills that gap
    // as well as rounding it.
    for (const float end : {from, to})
      art_.Fill(Placed(Oval(Vec2(halfWidth), 16), PointOnTrail(end)), color);
  }

  void PaintBoardwalk(float from, float to) {
    // A plank is 0.22 long along the trail and they come every 0.28, so the dark ribbon shows
    // through gaps of 0.06.
    const Contour plank{{-0.11F, -0.36F}, {0.11F, -0.36F}, {0.11F, 0.36F}, {-0.11F, 0.36F}};
    PaintRibbon(from + 0.06F, to - 0.08F, 0.25F, Deepened(kPlank, 0.6F));
    Pace(from, to, 0.28F, [&](Vec2 at, float degrees) {
      // Drawn once for each plank, so that its shadow lies at the same angle.
      const float askew = degrees + random_.Float(-4, 4);
      art_.Overlay(Placed(plank, at - Vec2(0, 0.06F), 1, askew), Deepened(kPlank, 0.45F));
      art_.Overlay(Placed(plank, at, 1, askew), Deepened(kPlank, random_.Float(-0.3F, 0)));
    });
  }

  /// Calls `visit` with a point and the trail's heading there, once for every `pace` of its length.
  template <class Visit>
  static void Pace(float from, float to, float pace, Visit visit) {
    constexpr float kProbe = 0.002F;
    for (float along = from; along < to;) {
      const Vec2 at = PointOnTrail(along);
      const Vec2 ahead = PointOnTrail(along + kProbe) - at;
      visit(at, glm::degrees(std::atan2(ahead.y, ahead.x)));
      // Turns a distance on the map into a step along the trail by the local speed. If the probe
      // of 0.002 moves 0.004, a pace of 0.28 advances `along` by 0.14. The trail must not stand
      // still anywhere.
      along += kProbe * pace / glm::length(ahead);
    }
  }

  /// Except on an island it lies a little sunken, inside a shaded bank.
  void PaintClearing(int place) {
    const Color earth = kEarth.at(EnvironmentOf(place));
    const Contour outline = Blob(kClearingRadii, 0.025F);
    const Vec2 at = PlaceOnMap(place);
    if (EnvironmentOf(place) != 1) art_.Overlay(Placed(outline, at), Deepened(earth, 0.3F));
    art_.NextSheet();
    art_.Fill(Placed(outline, at - Vec2(0, 0.025F), 0.95F), Deepened(earth, -0.2F), earth);
  }

  Contour Blob(Vec2 radii, float unevenness) { return UnevenOval(radii, 44, unevenness, random_); }
  Vec2 Spot(float from, float to) {
    return {random_.Float(-kMapHalfWidth, kMapHalfWidth), random_.Float(from, to)};
  }

  Random random_{5};
  FlatArt art_;
};

}  // namespace

Mesh PaintTerrain() { return TerrainPainter().Paint(); }

}  // namespace wrigglet
