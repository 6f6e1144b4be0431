// A rounded box or a picture that fills its node's rectangle; partly filled, it is a bar.
#pragma once

#include "engine/draw/picture.h"
#include "engine/ui/shape.h"
#include "engine/ui/widget.h"

namespace wrigglet {

class Image : public Widget {
 public:
  Color color = kWhite;
  /// Shown in its own proportions, multiplied by `color`. Without one, `shape` is drawn.
  Picture picture;
  BoxShape shape;
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// Whether it keeps taps from what lies behind it. A button needs no image to take its taps.
  bool raycastTarget = false;

  void Paint(Brush& brush, const Appearance& appearance) const override;
  bool StopsTaps() const override { return raycastTarget; }
};

}  // namespace wrigglet
