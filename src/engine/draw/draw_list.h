// Everything that one camera sees in one frame, as plain data for the painters.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/deferred.h"
#include "engine/draw/creature_model.h"
#include "engine/draw/drawable.h"
#include "engine/draw/sprite_shape.h"

namespace wrigglet {

/// Where a picture is seen from.
struct View {
  Mat4 viewProjection{1};
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  bool orthographic = false;

  bool operator==(const View&) const = default;
};

/// Tells a shared asset from every other, including a later one at the same address.
struct AssetKey {
  const void* address = nullptr;
  std::weak_ptr<const void> life;

  template <typename T>
  static AssetKey Of(const Deferred<T>& asset) {
    return {asset.Key(), asset.Identity()};
  }

  bool operator==(const AssetKey& other) const {
    return !life.owner_before(other.life) && !other.life.owner_before(life);
  }
};

struct Solid {
  AssetKey asset;
  const Mesh* mesh = nullptr;
  Transform placement;
  Color tint = kWhite;
  float gloss = 1;
  /// From 0 to 1: how much darker the edge of its outline is drawn, so that a small creature stands
  /// out from whatever it crawls over.
  float contour = 0;
  Shadow shadow;
  /// Set for a creature, whose `mesh` is the model's.
  const CreatureModel* creature = nullptr;
  float pose = 0;
  /// Shares one draw with the others of its asset.
  bool instanced = true;

  bool operator==(const Solid&) const = default;
};

/// What `solid` can cover, in its own space, `mesh` being the box around its mesh: a creature's
/// limbs can swing far out of that, so for one it is the box around the poses it is between.
inline Bounds ReachOf(const Solid& solid, const Bounds& mesh) {
  return solid.creature != nullptr ? solid.creature->ReachAt(solid.pose) : mesh;
}

struct EatenSolid {
  Solid solid;
  const PieceMesh* pieces = nullptr;
  /// One a piece.
  std::vector<float> sizes;

  bool operator==(const EatenSolid&) const = default;
};

/// A flat shape that reaches `right` and `up` from its centre, both ways.
struct Sprite {
  SpriteShape shape = SpriteShape::Disc;
  Color color = kWhite;
  Vec3 centre{0};
  Vec3 right{0};
  Vec3 up{0};

  bool operator==(const Sprite&) const = default;
};

/// Things that hide each other according to their distance.
struct Pass {
  std::vector<Solid> solids;
  std::vector<EatenSolid> eatenSolids;
  std::vector<Sprite> decals;
  std::vector<Sprite> particles;

  bool operator==(const Pass&) const = default;
};

class DrawList {
 public:
  /// What to do about an asset that is not made yet.
  enum class Patience {
    /// Leave it out, and have it made in the background.
    Later,
    /// Leave it out, and have it made at once.
    LeaveOut,
    Wait,
  };

  /// Starts again, keeping the memory.
  void Reset(const View& view, Patience patience);

  const View& GetView() const { return view_; }
  Pass& PassOf(int layer);

  /// Null if there is no asset or it is being left out.
  template <typename T>
  const T* Fetch(const Deferred<T>& asset) {
    if (!asset) return nullptr;
    if (patience_ == Patience::Later) {
      asset.Prepare();
      return nullptr;
    }
    return patience_ == Patience::Wait ? &asset.Get() : asset.TryGet();
  }

  /// Each is drawn over the one before.
  Pass scenery;
  Pass middle;
  Pass front;
  float blurSize = 1;

 private:
  View view_;
  Patience patience_ = Patience::LeaveOut;
};

}  // namespace wrigglet
