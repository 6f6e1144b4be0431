// Draws that cover a whole target: copying a picture and blurring one.
#pragma once

#include <optional>

#include "engine/draw/gl/render_target.h"
#include "engine/draw/overlay.h"

namespace wrigglet {

/// Which part of a picture a copy shows: from a point of the viewport to one of the picture, both
/// from 0 to 1.
struct Framing {
  Vec2 scale{1};
  Vec2 offset{0};
};

class ScreenPainter {
 public:
  explicit ScreenPainter(DrawCounts& counts);

  /// Stretches `picture`, or the part of it that `framing` picks, over the viewport.
  void Copy(const gl::Texture& picture, const Framing& framing = {});
  /// Pixel for pixel, with `from` of `picture` at the target's first pixel, where it stands in for
  /// a copy between pictures that hold their pixels differently. The counts leave it out, as they
  /// leave out every copy.
  void CopyPixels(const gl::Texture& picture, glm::ivec2 from);
  /// The same from the samples of `picture`, averaged, where it `CanBeRead`: it stands in for
  /// resolving them into a picture and copying that.
  void CopySamples(const gl::SmoothTarget& picture, glm::ivec2 from);
  /// Puts the colours and the depths of `picture`, pixel for pixel, into the target, which is of
  /// its size.
  void Restore(const gl::DeepPicture& picture);
  /// Blurs `target` in place; see `ScreenBlur::size`.
  void Blur(const gl::RenderTarget& target, float size) { Blur(target, target, size); }
  /// Covers `target` with `picture` blurred, where the picture may be as small as `Worked`.
  void Blur(const gl::RenderTarget& picture, const gl::RenderTarget& target, float size);
  /// Whether a blur of this size hides the picture under it altogether, so that only what the
  /// blur works on needs painting.
  static bool Hides(float size);
  /// The size of picture that the blur of a target of `size` works on.
  static glm::ivec2 Worked(glm::ivec2 size);

 private:
  void Smear(const gl::RenderTarget& from, const gl::RenderTarget& into, Vec2 reach);
  void Cover(const gl::Texture& picture, bool counted = true);
  /// The same with whatever picture is bound.
  void CoverWithBound(bool counted);

  DrawCounts* counts_;
  gl::Program copy_;
  gl::Program framedCopy_;
  gl::Program smear_;
  gl::Program restore_;
  gl::Program pixelCopy_;
  /// Made when first wanted, since a driver of OpenGL ES 3.0 has none.
  std::optional<gl::Program> sampleCopy_;
  gl::VertexArray noInputs_;
  std::optional<gl::RenderTarget> smearedOnce_;
  std::optional<gl::RenderTarget> smearedTwice_;
};

}  // namespace wrigglet
