// The painted table and plates of the food map.
#include <cmath>
#include <utility>

#include "scenes/backdrop/flat_art.h"
#include "scenes/backdrop/litter.h"
#include "scenes/map/map_parts.h"

namespace wrigglet {
namespace {

constexpr Color kLawn = Rgb(0x8fd958);
constexpr Color kWood = Rgb(0xdba062);
constexpr Color kChina = Rgb(0xfffdf6);
// The checks cover 7.93 by 13.65, less than the tabletop's 9.2 by 16.2, so that wood still shows
// around the cloth.
constexpr Gingham kCloth{.checks{13, 21},
                         .checkSize{0.61F, 0.65F},
                         .degrees = -1,
                         .threads{Rgb(0xfff1e6), Rgb(0xffc2b8), Rgb(0xfb9188)}};

/// The table's corners, as (x, z).
constexpr Vec2 kTableLow{-4.6F, -7.5F};
constexpr Vec2 kTableHigh{4.6F, 8.7F};

void PaintLawn(FlatArt& art) {
  constexpr Vec2 kReach{6.5F, 13};
  // The fixed seed gives the same lawn each time. `Litter` and the function that picks its points
  // draw from this one generator, so an added or reordered draw changes whatever is strewn after
  // it.
  Random random(1);
  art.Fill(Rectangle(-kReach, kReach), kLawn);
  Litter litter(art, random, kLawn, 7, [&] {
    return Vec2{random.Float(-kReach.x, kReach.x), random.Float(-kReach.y, kReach.y)};
  });
  litter.StrewGrass(170);
  litter.StrewDaisies(60);
}

void PaintWoodwork(FlatArt& art) {
  constexpr int kPlanks = 7;
  constexpr float kGap = 0.035F;
  const Color shade = Deepened(kWood, 0.45F);
  art.Overlay(Rectangle(kTableLow - Vec2(0, 1.5F), kTableHigh + Vec2(0.35F, -1)),
              Deepened(kLawn, 0.4F));
  art.NextSheet();
  for (const float x : {-3.5F, 3.5F}) {
    art.Fill(Rectangle({x - 0.3F, kTableLow.y - 1.4F}, {x + 0.3F, kTableLow.y}),
             Deepened(kWood, 0.65F));
  }
  // Reaches 0.4 nearer than the planks, which makes the front edge of the tabletop, and shows as
  // dark lines in the gaps between them.
  art.Overlay(Rectangle(kTableLow - Vec2(0, 0.4F), kTableHigh), shade);
  art.NextSheet();
  const float width = (kTableHigh.x - kTableLow.x) / kPlanks;
  // Each plank gets a seventh of the 9.2 width, about 1.31, and loses `kGap` on both sides, which
  // leaves gaps of 0.07 between neighbours.
  for (int plank = 0; plank < kPlanks; ++plank) {
    const float x = kTableLow.x + width * static_cast<float>(plank);
    art.Fill(Rectangle({x + kGap, kTableLow.y}, {x + width - kGap, kTableHigh.y}),
             Deepened(kWood, plank % 2 == 0 ? 0 : -0.15F));
  }
}

void PaintCloth(FlatArt& art) {
  const Contour hem = kCloth.Outline(0.1F);
  art.Overlay(Placed(hem, {0.04F, -0.1F}), Deepened(kWood, 0.3F));
  art.Overlay(hem, kChina);
  art.NextSheet();
  art.FillChecks(kCloth);
}

}  // namespace

// Paints from the ground up, since each layer partly covers the one before it.
Mesh PaintPicnicTable() {
  FlatArt art;
  PaintLawn(art);
  PaintWoodwork(art);
  PaintCloth(art);
  return std::move(art).Finish();
}

Mesh PaintPlate() {
  const Contour round = Oval(Vec2(1.22F), 48);
  FlatArt art;
  art.Fill(Placed(round, {0.04F, -0.19F}), Rgb(0xd9766f));
  art.Overlay(Placed(round, {0, -0.1F}), Rgb(0xb5c8e0));
  art.Overlay(round, kChina);
  art.Overlay(Placed(round, {0, 0}, 0.94F), Rgb(0x6cbcf5));
  art.Overlay(Placed(round, {0, 0}, 0.88F), kChina);
  art.Overlay(Placed(round, {0, 0}, 0.72F), Rgb(0xd5e2f0));
  art.Overlay(Placed(round, {0, -0.04F}, 0.68F), Rgb(0xeef4fa));
  return std::move(art).Finish();
}

}  // namespace wrigglet
