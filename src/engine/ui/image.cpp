/*
 * Bundles the node's appearance and the widget's colour into one stroke and leaves the geometry to
 * the brush, skipping fully clear images.
 */
#include "engine/ui/image.h"

#include "engine/ui/brush.h"

namespace wrigglet {

void Image::Paint(Brush& brush, const Appearance& appearance) const {
  if (color.a <= 0) return;
  const Stroke stroke{appearance.drawn, appearance.size, color, appearance.tint};
  if (picture) {
    brush.PaintPicture(stroke, picture, {fillMethod, fillAmount});
  } else {
    brush.PaintBox(stroke, shape, {fillMethod, fillAmount});
  }
}

}  // namespace wrigglet
