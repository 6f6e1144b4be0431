/*
 * Paints batches of small flat marks into a FlatArt. A batch opens a new sheet, asks findSpot_ for
 * a place per mark and varies the marks with draws from random_. That generator belongs to the
 * caller, so an extra or reordered draw changes what later draws give.
 */
#include "scenes/backdrop/litter.h"

#include <array>
#include <cmath>

namespace wrigglet {
namespace {

constexpr Color kPetal = Rgb(0xf6feff);
constexpr Color kPollen = Rgb(0xffc933);
constexpr std::array kLeafColors{Rgb(0xff9a3c), Rgb(0xffc94a), Rgb(0xe8603c)};

}  // namespace

void Litter::StrewDaisies(int count) {
  // The absolute sine repeats every 72 degrees, which makes five petals, with a factor from 0.5
  // between them to 1 at their tips. A random turn of up to 72 therefore covers every look.
  const auto petals = [](float angle) { return 0.5F + 0.5F * std::abs(std::sin(angle * 2.5F)); };
  std::vector<Vec2> spots(count);
  art_.NextSheet();
  for (Vec2& at : spots) {
    at = findSpot_();
    art_.Fill(Placed(Oval(Vec2(0.019F), 20, petals), at, size_, random_.Float(0, 72)), kPetal);
  }
  // All petals are down before this sheet opens, and the kept spots put each pollen dot on its own
  // daisy.
  art_.NextSheet();
  for (const Vec2 at : spots) art_.Fill(Placed(Oval(Vec2(0.006F), 6), at, size_), kPollen);
}

void Litter::Strew(int count, void (Litter::*paint)(Vec2 at)) {
  art_.NextSheet();
  for (int thing = 0; thing < count; ++thing) (this->*paint)(findSpot_());
}

void Litter::PaintBlades(Vec2 at) {
  const Contour blade{{-0.005F, 0}, {0.005F, 0}, {0.004F, 0.018F}, {0, 0.034F}, {-0.004F, 0.018F}};
  const float size = size_ * random_.Float(0.7F, 1.15F);
  for (const float lean : {-1.0F, 0.0F, 1.0F}) {
    const Vec2 root = at + Vec2(lean * 0.01F * size_, 0);
    art_.Fill(Placed(blade, root, lean == 0 ? size : size * 0.8F, lean * -26),
              Deepened(ground_, 0.3F));
  }
}

void Litter::PaintRipple(Vec2 at) {
  constexpr int kSteps = 10;
  const float length = random_.Float(0.1F, 0.2F);
  Contour trough;
  Contour crest;
  for (int step = 0; step <= kSteps; ++step) {
    const float share = static_cast<float>(step) / kSteps;
    trough.emplace_back((share - 0.5F) * length, 0.01F * std::sin(share * 2 * kPi));
    // The added arch is zero at both ends and 0.011 in the middle, so the ripple tapers to points.
    crest.push_back(trough.back() + Vec2(0, 0.011F * std::sin(share * kPi)));
  }
  const Color shade = Deepened(ground_, 0.28F);
  art_.FillBetween(Placed(trough, at, size_), shade, Placed(crest, at, size_), shade);
}

void Litter::PaintGrain(Vec2 at) {
  const float size = size_ * random_.Float(0.6F, 1.3F);
  art_.Fill(Placed(Oval(Vec2(0.007F), 6), at, size),
            Deepened(ground_, random_.Bool() ? 0.3F : -0.35F));
}

// Folded along its rib, so that one half is in shade.
void Litter::PaintLeaf(Vec2 at) {
  const Contour half{
      {0, -0.03F}, {0.012F, -0.022F}, {0.018F, -0.008F}, {0.014F, 0.012F}, {0, 0.036F}};
  // Mirroring alone would reverse the outline's winding; walking the points backwards keeps it the
  // same as the first half's. The halves meet at x = 0, the rib.
  Contour other(half.rbegin(), half.rend());
  for (Vec2& point : other) point.x = -point.x;
  const Color color = random_.Pick(kLeafColors);
  const float size = size_ * random_.Float(0.7F, 1.2F);
  const float turn = random_.Float(0, 360);
  art_.Fill(Placed(half, at, size, turn), color);
  art_.Fill(Placed(other, at, size, turn), Deepened(color, 0.16F));
}

}  // namespace wrigglet
