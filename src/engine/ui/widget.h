// What all the components of the interface have in common.
#pragma once

#include "engine/base/math.h"
#include "engine/world/component.h"

namespace wrigglet {

class Brush;

/// Where and how a node of the interface appears, once its ancestors have had their say.
struct Appearance {
  /// In canvas space. Taps are tested against `place`; `drawn` also has a button's squash.
  Transform place;
  Transform drawn;
  /// That of the nearest rectangle, on the node or above it.
  Vec2 size{0};
  Color tint = kWhite;
  bool takesTaps = true;

  bool Contains(Vec2 canvasPoint) const;
};

/// It counts for as long as it is enabled and its node is active under a `Canvas`.
class Widget : public Component {
 public:
  /// Changes how the node and everything under it appear.
  virtual void Affect(Appearance& /*appearance*/) const {}
  virtual void Paint(Brush& /*brush*/, const Appearance& /*appearance*/) const {}
  /// Whether a tap on the node's rectangle ends here.
  virtual bool StopsTaps() const { return false; }
};

}  // namespace wrigglet
