// Where what a camera sees has changed since the last frame.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/draw/bounds.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/paint/asset_cache.h"
#include "engine/draw/paint/damage.h"

namespace wrigglet {

/// Remembers one camera's last list, with the pixels that each of its things could touch.
class ViewChanges {
 public:
  /// Adds to `damage` the pixels where `list`, painted into `viewport` over `background`, can
  /// differ from the list before, and remembers it. The first time, and after `Forget`, that is the
  /// whole viewport.
  void Compare(const DrawList& list, const PixelBox& viewport, std::optional<Color> background,
               Damage& damage);
  void Forget() { seen_.reset(); }
  /// The box around all that the list last compared has standing on the scenery or in front of
  /// it, shadows too. Empty if there is nothing.
  PixelBox Standing() const;
  void EndFrame();

 private:
  /// What a thing covers: itself, and apart from it the shadow that it casts, which falls far from
  /// a thing high above the ground.
  using Cover = std::array<PixelBox, 2>;

  template <typename Thing>
  struct Placed {
    Thing thing;
    Cover cover;
  };

  struct SeenPass {
    std::vector<Placed<Solid>> solids;
    std::vector<Placed<EatenSolid>> eatenSolids;
    std::vector<Placed<Sprite>> decals;
    std::vector<Placed<Sprite>> particles;
  };

  struct PieceBounds {
    explicit PieceBounds(const PieceMesh& solid);
    std::vector<Bounds> each;
  };

  struct Seen {
    View view;
    PixelBox viewport;
    std::optional<Color> background;
    float blurSize = 1;
    Pass scenery;
    SeenPass middle;
    SeenPass front;
  };

  bool SameFrame(const DrawList& list, const PixelBox& viewport,
                 std::optional<Color> background) const;
  void ComparePass(const Pass& now, SeenPass& seen, Damage& damage);
  template <typename Thing>
  void CompareThings(const std::vector<Thing>& now, std::vector<Placed<Thing>>& seen,
                     Damage& damage);
  void CompareEaten(const EatenSolid& now, const Placed<EatenSolid>& seen, Damage& damage);
  void AddShadowOfPiece(const EatenSolid& eaten, std::size_t piece, Damage& damage);

  Cover CoverOf(const Solid& solid);
  Cover CoverOf(const EatenSolid& eaten) { return CoverOf(eaten.solid); }
  Cover CoverOf(const Sprite& sprite) const;
  PixelBox BoxOfPiece(const EatenSolid& eaten, std::size_t piece);
  PixelBox BoxAround(std::span<const Vec3> corners) const;

  std::optional<Seen> seen_;
  /// Of the list being compared.
  Mat4 viewProjection_{1};
  PixelBox viewport_;
  AssetCache<Bounds> bounds_;
  AssetCache<PieceBounds> pieceBounds_;
};

}  // namespace wrigglet
