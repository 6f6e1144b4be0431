// Places to draw into other than the window.
#pragma once

#include <glm/ext/vector_int2.hpp>

#include "engine/draw/gl/objects.h"
#include "engine/draw/gl/ways.h"

namespace wrigglet::gl {

/// How a picture holds its pixels.
enum class Holding {
  /// As OpenGL draws them, bottom row first.
  AsDrawn,
  /// As the window holds its own, where the driver can: top row first, with the channels in the
  /// window's order. Copying such a picture into the window copies memory, where one held as
  /// drawn is turned over and reordered by a draw over every pixel. It is drawn into and copied
  /// as any other, but read as a texture it would show upside down.
  AsWindow,
};

/// A flat picture that can be drawn into and then used as a texture.
class RenderTarget {
 public:
  explicit RenderTarget(glm::ivec2 size, GLint filter = GL_LINEAR,
                        Holding holding = Holding::AsDrawn);

  /// Later drawing goes here, and covers all of it.
  void Bind() const;
  Pixels Read() const;
  /// Copies the part from `low` to `high`, in pixels, to the same place of the picture of
  /// `framebuffer`, which stays bound for drawing.
  void CopyInto(GLuint framebuffer, glm::ivec2 low, glm::ivec2 high) const;

  GLuint Id() const { return framebuffer_.Id(); }
  glm::ivec2 Size() const { return {picture_.Width(), picture_.Height()}; }
  /// As a copy reads it.
  PictureKind Kind() const { return {Size(), picture_.Format(), GL_NEAREST}; }
  const Texture& GetTexture() const { return picture_; }

 private:
  Texture picture_;
  Name framebuffer_;
};

/// A flat picture that keeps each pixel's depth beside its colour, as a `SmoothTarget` resolves
/// them, so that what stands still can be put back under what moves.
class DeepPicture {
 public:
  explicit DeepPicture(glm::ivec2 size);

  GLuint Id() const { return framebuffer_.Id(); }
  glm::ivec2 Size() const { return {color_.Width(), color_.Height()}; }
  const Texture& GetColor() const { return color_; }
  const Texture& GetDepth() const { return depth_; }

 private:
  Texture color_;
  Texture depth_;
  Name framebuffer_;
};

/// Where solids are drawn: it has depth, and several samples a pixel for smooth edges.
class SmoothTarget {
 public:
  explicit SmoothTarget(glm::ivec2 size);

  /// Later drawing goes here, and covers all of it.
  void Bind() const;
  /// Averages the samples into a target of the same size. This one stays bound.
  void ResolveInto(const RenderTarget& target) const;
  /// Only the part from `low` to `high`, in pixels.
  void ResolveInto(const RenderTarget& target, glm::ivec2 low, glm::ivec2 high) const;
  /// The colours and the depths of the part from `low` to `high`. Of the depths each pixel keeps
  /// one sample's.
  void ResolveInto(const DeepPicture& target, glm::ivec2 low, glm::ivec2 high) const;

  /// Whether a shader can read the samples of the colours (see `BindSamples`). That takes OpenGL
  /// ES 3.1.
  bool CanBeRead() const { return isReadable_; }
  /// For a shader's `sampler2DMS`, where `CanBeRead`.
  void BindSamples(int unit = 0) const;

  GLuint Id() const { return framebuffer_.Id(); }
  glm::ivec2 Size() const { return size_; }
  /// As a copy reads it.
  PictureKind Kind() const;

 private:
  glm::ivec2 size_;
  bool isReadable_;
  /// A texture where it can be read, else storage for drawing only.
  Name color_;
  Name depth_;
  Name framebuffer_;
};

}  // namespace wrigglet::gl
