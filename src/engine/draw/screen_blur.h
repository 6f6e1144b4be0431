// Blurs the view of the world, but not the interface, for as long as its node is active.
#pragma once

#include "engine/draw/drawable.h"

namespace wrigglet {

class ScreenBlur : public Drawable {
 public:
  /// 1 is sharp; at 2.5 only blobs of colour are left.
  float size = 1;

  void AddTo(DrawList& list) const override;
};

}  // namespace wrigglet
