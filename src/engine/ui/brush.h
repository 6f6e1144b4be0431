// What the parts of the interface paint themselves with.
#pragma once

#include "engine/base/math.h"
#include "engine/ui/shape.h"

namespace wrigglet {

class Picture;
struct TextLayout;
struct TextStyle;

/// Everything is centred on `place`, which is in canvas space, and multiplied by `tint`.
struct Stroke {
  Transform place;
  Vec2 size{0};
  Color color = kWhite;
  Color tint = kWhite;
};

class Brush {
 public:
  virtual ~Brush() = default;

  virtual void PaintBox(const Stroke& stroke, const BoxShape& shape, Fill fill) = 0;
  /// The picture keeps its proportions, as large as the stroke's size allows.
  virtual void PaintPicture(const Stroke& stroke, const Picture& picture, Fill fill) = 0;
  virtual void PaintText(const Stroke& stroke, const TextLayout& layout,
                         const TextStyle& style) = 0;
};

}  // namespace wrigglet
