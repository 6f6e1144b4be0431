// Draws the soft shadows that solids cast on the ground.
#pragma once

#include <span>
#include <vector>

#include "engine/draw/paint/asset_cache.h"
#include "engine/draw/paint/outline.h"
#include "engine/draw/paint/solid_painter.h"
#include "engine/draw/paint/sprite_painter.h"

namespace wrigglet {

class ShadowPainter {
 public:
  ShadowPainter(SolidPainter& solids, SpritePainter& sprites)
      : solids_(&solids), sprites_(&sprites) {}

  /// The shadows of everything in `pass`.
  void Paint(const Pass& pass);
  /// What is painted of the shadow that `solid` casts, `bounds` being its mesh's, lies inside this.
  static Sprite Reach(const Solid& solid, const Bounds& bounds);
  /// Where the outline that `solid` casts can change when the part of it that lies within `part`,
  /// in its own space, comes or goes.
  static Sprite ReachOfPart(const Solid& solid, const Bounds& bounds, const Bounds& part);
  void EndFrame() { outlines_.EndFrame(); }

 private:
  struct PaintedOutline {
    template <typename Shape>
    explicit PaintedOutline(const Shape& shape) : outline(shape) {}

    Outline outline;
    gl::Texture texture{Outline::kSide, Outline::kSide};
    /// How many parts were left when the texture was painted.
    std::ptrdiff_t partsLeft = -1;
  };

  template <typename Shape>
  void Add(const Solid& solid, const Shape& shape, std::span<const float> partSizes);

  SolidPainter* solids_;
  SpritePainter* sprites_;
  AssetCache<PaintedOutline> outlines_;
  std::vector<Sprite> blobs_;
};

}  // namespace wrigglet
