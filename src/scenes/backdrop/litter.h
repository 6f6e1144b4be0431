// The small flat things that lie about on the ground: grass, daisies, sand ripples, fallen leaves.
#pragma once

#include <functional>
#include <utility>

#include "engine/base/random.h"
#include "scenes/backdrop/flat_art.h"

namespace wrigglet {

/// Each kind goes on a sheet of its own.
class Litter {
 public:
  /// A `size` of 1 suits a level. `findSpot` gives a free point (x, z) each time it is called.
  Litter(FlatArt& art, Random& random, Color ground, float size, std::function<Vec2()> findSpot)
      : art_(art), random_(random), ground_(ground), size_(size), findSpot_(std::move(findSpot)) {}

  void StrewGrass(int count) { Strew(count, &Litter::PaintBlades); }
  void StrewDaisies(int count);
  void StrewRipples(int count) { Strew(count, &Litter::PaintRipple); }
  void StrewGrains(int count) { Strew(count, &Litter::PaintGrain); }
  void StrewLeaves(int count) { Strew(count, &Litter::PaintLeaf); }

 private:
  void Strew(int count, void (Litter::*paint)(Vec2 at));
  void PaintBlades(Vec2 at);
  void PaintRipple(Vec2 at);
  void PaintGrain(Vec2 at);
  void PaintLeaf(Vec2 at);

  FlatArt& art_;
  Random& random_;
  Color ground_;
  float size_;
  std::function<Vec2()> findSpot_;
};

}  // namespace wrigglet
