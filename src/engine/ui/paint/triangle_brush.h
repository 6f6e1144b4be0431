// The brush that turns one frame's boxes, pictures and texts into triangles.
#pragma once

#include <vector>

#include "engine/ui/brush.h"
#include "engine/ui/paint/batches.h"

namespace wrigglet {

class Overlay;
class PictureAtlas;

// Holds references, so the batches, the atlas and the overlay must outlive it. The scale is fixed
// for its lifetime.
class TriangleBrush final : public Brush {
 public:
  TriangleBrush(UiBatches& batches, PictureAtlas& pictures, Overlay& overlay, float pixelsPerUnit)
      : batches_(batches), pictures_(pictures), overlay_(overlay), pixelsPerUnit_(pixelsPerUnit) {}

  void PaintBox(const Stroke& stroke, const BoxShape& shape, Fill fill) override;
  void PaintPicture(const Stroke& stroke, const Picture& picture, Fill fill) override;
  void PaintText(const Stroke& stroke, const TextLayout& layout, const TextStyle& style) override;

 private:
  // Ends every stroke that got as far as adding corners.
  void Submit(UiMaterial material);

  UiBatches& batches_;
  PictureAtlas& pictures_;
  Overlay& overlay_;
  float pixelsPerUnit_;
  // Corners of the stroke in hand, three to a triangle; a member so that its memory serves the
  // next stroke.
  std::vector<UiVertex> triangles_;
};

}  // namespace wrigglet
