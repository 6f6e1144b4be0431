// Fades its node and everything under it, and can put it all out of the reach of taps.
#pragma once

#include "engine/ui/widget.h"

namespace wrigglet {

class CanvasGroup : public Widget {
 public:
  float alpha = 1;
  /// When false, taps pass through the group to what lies behind it.
  bool blocksRaycasts = true;

  void Affect(Appearance& appearance) const override {
    appearance.tint.a *= alpha;
    appearance.takesTaps = appearance.takesTaps && blocksRaycasts;
  }
};

}  // namespace wrigglet
