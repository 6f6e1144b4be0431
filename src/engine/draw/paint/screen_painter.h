// Draws that cover a whole target: laying what was drawn over the kept scenery, and blurring.
#pragma once

#include <optional>

#include "engine/draw/gl/render_target.h"
#include "engine/draw/overlay.h"
#include "engine/draw/paint/view_painter.h"

namespace wrigglet {

class ScreenPainter {
 public:
  explicit ScreenPainter(DrawCounts& counts);

  /// Covers the viewport with `drawn`, whose colours are multiplied by their opacity, over
  /// `backdrop`.
  void Compose(const gl::Texture& drawn, const Backdrop& backdrop);
  /// Blurs `target` in place; see `ScreenBlur::size`.
  void Blur(const gl::RenderTarget& target, float size);

 private:
  void Smear(const gl::RenderTarget& from, const gl::RenderTarget& into, Vec2 reach);
  void Cover(const gl::Texture& picture);

  DrawCounts* counts_;
  gl::Program compose_;
  gl::Program copy_;
  gl::Program smear_;
  gl::VertexArray noInputs_;
  std::optional<gl::RenderTarget> smearedOnce_;
  std::optional<gl::RenderTarget> smearedTwice_;
};

}  // namespace wrigglet
