// Draws what is flat and see-through: shadows, decals, particles and lines.
#pragma once

#include <span>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/draw/gl/objects.h"
#include "engine/draw/overlay.h"

namespace wrigglet {

/// Solids hide sprites, but sprites hide nothing: each is painted over those before it.
class SpritePainter {
 public:
  explicit SpritePainter(DrawCounts& counts);

  void SetView(const View& view);
  /// In one draw.
  void Paint(std::span<const Sprite> sprites);
  /// Shows all of `picture` in place of the sprite's shape.
  void Paint(const Sprite& sprite, const gl::Texture& picture);

 private:
  struct Corner {
    Vec3 position;
    Vec2 point;
    Color color;
  };

  void AddQuad(const Sprite& sprite, Vec2 lowPoint, Vec2 highPoint);
  void Flush(const gl::Texture& picture);

  DrawCounts* counts_;
  gl::Program program_;
  gl::Texture sheet_;
  gl::Buffer buffer_;
  gl::VertexArray inputs_;
  std::vector<Corner> corners_;
};

}  // namespace wrigglet
