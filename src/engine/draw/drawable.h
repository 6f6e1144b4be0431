// Anything in the world that can be seen, and the display layers that decide who sees it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/world/node.h"

namespace wrigglet {

class DrawList;

/// Backdrops: drawn behind everything else, and kept from frame to frame while neither they nor the
/// camera move. Their ground is at y = 0, and hides whatever sinks below it.
inline constexpr int kSceneryLayer = 1;
/// Never hidden by what is on the other layers, so anything that flies belongs here too.
inline constexpr int kFrontLayer = 8;

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << layer; }

/// A soft shadow on level ground.
struct Shadow {
  enum class Kind {
    None,
    /// An oval under the thing, turning with it. All of these together cost one draw.
    Blob,
    /// The thing's outline seen from above. Each costs a draw.
    Outline,
  };

  Kind kind = Kind::None;
  float opacity = 0.3F;
  /// The world height of the ground.
  float groundY = 0;

  bool operator==(const Shadow&) const = default;
};

inline constexpr Shadow kBlobShadow{.kind = Shadow::Kind::Blob};
inline constexpr Shadow kOutlineShadow{.kind = Shadow::Kind::Outline, .opacity = 0.38F};

/// It is drawn, on its node's layer, for as long as it is enabled and its node is active.
class Drawable : public Component {
 public:
  virtual void AddTo(DrawList& list) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Stage;

  std::size_t placeOnStage_ = 0;
};

}  // namespace wrigglet
