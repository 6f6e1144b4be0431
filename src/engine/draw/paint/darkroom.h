// Turns pictures into pixels, photographing models where it has to.
#pragma once

#include <optional>

#include "engine/draw/paint/view_painter.h"
#include "engine/draw/picture.h"

namespace wrigglet {

class Darkroom {
 public:
  explicit Darkroom(ViewPainter& painter) : painter_(&painter) {}

  /// It may change any OpenGL state.
  Pixels Develop(const Picture& picture);

 private:
  Pixels Photograph(const Portrait& portrait);

  ViewPainter* painter_;
  /// Kept for the next portrait of the same size: making them costs more than the photograph.
  std::optional<gl::SmoothTarget> film_;
  std::optional<gl::RenderTarget> print_;
};

}  // namespace wrigglet
