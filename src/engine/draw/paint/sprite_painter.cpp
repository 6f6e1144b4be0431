/*
 * Draws sprites as blended, textured quads. Both forms of `Paint` gather corners through
 * `AddQuad`, and `Flush` uploads them, draws them in one call and empties the list for the next.
 * `SetView` must come first, as painting does not set the projection itself.
 */
#include "engine/draw/paint/sprite_painter.h"

#include <array>
#include <cstddef>

#include "engine/draw/gl/ways.h"

namespace wrigglet {
namespace {

// A flat colour comes from a single corner of the triangle, which is enough because `AddQuad`
// gives all six corners of a quad the same one.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerPoint;
layout(location = 2) in vec4 cornerColor;
uniform mat4 viewProjection;
out vec2 point;
flat out vec4 color;
void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
  point = cornerPoint;
  color = vec4(cornerColor.rgb * cornerColor.a, cornerColor.a);
})";

constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
in vec2 point;
flat in vec4 color;
out vec4 result;
void main() { result = texture(picture, point) * color; })";

constexpr std::array<Vec2, 6> kTwoTriangles{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};

}  // namespace

SpritePainter::SpritePainter(DrawCounts& counts)
    : counts_(&counts), program_(kVertexShader, kFragmentShader), sheet_(PaintSpriteSheet()) {
  inputs_.Attach(buffer_, sizeof(Corner),
                 {{0, 3, offsetof(Corner, position)},
                  {1, 2, offsetof(Corner, point)},
                  {2, 4, offsetof(Corner, color)}});
}

void SpritePainter::SetView(const View& view) {
  program_.Use();
  program_.Set("viewProjection", view.viewProjection);
}

void SpritePainter::Paint(std::span<const Sprite> sprites) {
  for (const Sprite& sprite : sprites) {
    AddQuad(sprite, SpriteSheetPoint(sprite.shape, Vec2(-1)),
            SpriteSheetPoint(sprite.shape, Vec2(1)));
  }
  Flush(sheet_);
}

void SpritePainter::Paint(const Sprite& sprite, const gl::Texture& picture) {
  AddQuad(sprite, Vec2(0), Vec2(1));
  Flush(picture);
}

void SpritePainter::AddQuad(const Sprite& sprite, Vec2 lowPoint, Vec2 highPoint) {
  for (const Vec2 corner : kTwoTriangles) {
    // From 0 and 1 to -1 and 1: corner (1, 0) lands at centre + right - up, so `right` and `up`
    // are half the sprite's width and height.
    const Vec2 reach = corner * 2.0F - 1.0F;
    corners_.push_back({.position = sprite.centre + sprite.right * reach.x + sprite.up * reach.y,
                        .point = glm::mix(lowPoint, highPoint, corner),
                        .color = sprite.color});
  }
}

void SpritePainter::Flush(const gl::Texture& picture) {
  if (corners_.empty()) return;
  buffer_.Upload(corners_);
  program_.Use();
  picture.Bind();
  inputs_.Bind();
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  gl::NoteDraw();
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners_.size()));
  // The mask also governs `glClear`, so if it stayed off, later solids would leave no depth and
  // the depth buffer could not be cleared.
  glDepthMask(GL_TRUE);
  counts_->AddCall(corners_.size() / 3);
  corners_.clear();
}

}  // namespace wrigglet
