#include "engine/draw/paint/screen_painter.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/draw/gl/ways.h"

namespace wrigglet {
namespace {

/// The blur is worked out on a picture this many pixels high, whatever the window.
constexpr int kBlurHeight = 240;
/// How far colours spread for each unit of size above 1, as a share of the screen's height.
constexpr float kReachPerSize = 0.016F;
/// Over this much size the small picture fades in, so that its coarseness is never seen.
constexpr float kFadeInSize = 0.3F;

constexpr const char* kOneBigTriangle = R"(
out vec2 point;
void main() {
  point = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(point * 2.0 - 1.0, 0.0, 1.0);
})";

// The framing is worked out here, so that the copy itself stays as plain as the driver likes.
constexpr const char* kFramedTriangle = R"(
uniform vec2 scale;
uniform vec2 offset;
out vec2 point;
void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  point = corner * scale + offset;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kCopy = R"(
uniform sampler2D picture;
in vec2 point;
out vec4 result;
void main() { result = texture(picture, point); })";

constexpr const char* kRestore = R"(
uniform sampler2D picture;
uniform highp sampler2D depths;
out vec4 result;
void main() {
  ivec2 pixel = ivec2(gl_FragCoord.xy);
  result = texelFetch(picture, pixel, 0);
  gl_FragDepth = texelFetch(depths, pixel, 0).r;
})";

constexpr const char* kPixelCopy = R"(
uniform sampler2D picture;
uniform vec2 from;
out vec4 result;
void main() { result = texelFetch(picture, ivec2(gl_FragCoord.xy + from), 0); })";

// Of the samples' colours, the average, as a resolve would have put into a picture.
constexpr const char* kSampleCopy = R"(
uniform highp sampler2DMS picture;
uniform vec2 from;
out vec4 result;
void main() {
  ivec2 pixel = ivec2(gl_FragCoord.xy + from);
  result = (texelFetch(picture, pixel, 0) + texelFetch(picture, pixel, 1) +
            texelFetch(picture, pixel, 2) + texelFetch(picture, pixel, 3)) * 0.25;
})";
/// Reading samples takes OpenGL ES 3.1, and both of a program's shaders are of one version.
constexpr const char* kVersionOfSamples = "#version 310 es\n";

constexpr const char* kSmear = R"(
uniform sampler2D picture;
uniform vec2 reach;
in vec2 point;
out vec4 result;
void main() {
  result = vec4(0.0);
  for (int tap = -4; tap <= 4; ++tap) {
    result += texture(picture, point + reach * float(tap) / 4.0) * float(5 - abs(tap)) / 25.0;
  }
})";

}  // namespace

ScreenPainter::ScreenPainter(DrawCounts& counts)
    : counts_(&counts),
      copy_(kOneBigTriangle, kCopy),
      framedCopy_(kFramedTriangle, kCopy),
      smear_(kOneBigTriangle, kSmear),
      restore_(kOneBigTriangle, kRestore),
      pixelCopy_(kOneBigTriangle, kPixelCopy) {
  restore_.Use();
  restore_.Set("depths", 1);
}

void ScreenPainter::Copy(const gl::Texture& picture, const Framing& framing) {
  glDisable(GL_BLEND);
  framedCopy_.Use();
  framedCopy_.Set("scale", framing.scale);
  framedCopy_.Set("offset", framing.offset);
  Cover(picture);
}

void ScreenPainter::CopyPixels(const gl::Texture& picture, glm::ivec2 from) {
  glDisable(GL_BLEND);
  pixelCopy_.Use();
  pixelCopy_.Set("from", Vec2(from));
  Cover(picture, false);
}

void ScreenPainter::CopySamples(const gl::SmoothTarget& picture, glm::ivec2 from) {
  if (!sampleCopy_) {
    sampleCopy_.emplace(fmt::format("{}{}", kVersionOfSamples, kOneBigTriangle),
                        fmt::format("{}{}", kVersionOfSamples, kSampleCopy));
  }
  glDisable(GL_BLEND);
  sampleCopy_->Use();
  sampleCopy_->Set("from", Vec2(from));
  picture.BindSamples();
  CoverWithBound(false);
}

void ScreenPainter::Restore(const gl::DeepPicture& picture) {
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // Depths are written only while they are tested.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  restore_.Use();
  picture.GetDepth().Bind(1);
  picture.GetColor().Bind(0);
  noInputs_.Bind();
  gl::NoteDraw();
  glDrawArrays(GL_TRIANGLES, 0, 3);
  counts_->AddCall(1);
  glDepthFunc(GL_LESS);
}

bool ScreenPainter::Hides(float size) { return size >= 1 + kFadeInSize; }

glm::ivec2 ScreenPainter::Worked(glm::ivec2 size) {
  return {std::max(size.x * kBlurHeight / size.y, 1), kBlurHeight};
}

void ScreenPainter::Blur(const gl::RenderTarget& picture, const gl::RenderTarget& target,
                         float size) {
  if (size <= 1) return;
  const glm::ivec2 small = Worked(target.Size());
  if (!smearedOnce_ || smearedOnce_->Size() != small) {
    smearedOnce_.emplace(small);
    smearedTwice_.emplace(small);
  }
  const float reach = (size - 1) * kReachPerSize;
  glDisable(GL_BLEND);
  Smear(picture, *smearedOnce_, {reach * kBlurHeight / static_cast<float>(small.x), 0});
  Smear(*smearedOnce_, *smearedTwice_, {0, reach});

  target.Bind();
  glEnable(GL_BLEND);
  glBlendColor(0, 0, 0, std::min((size - 1) / kFadeInSize, 1.0F));
  glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
  copy_.Use();
  Cover(smearedTwice_->GetTexture());
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void ScreenPainter::Smear(const gl::RenderTarget& from, const gl::RenderTarget& into, Vec2 reach) {
  into.Bind();
  smear_.Use();
  smear_.Set("reach", reach);
  Cover(from.GetTexture());
}

void ScreenPainter::Cover(const gl::Texture& picture, bool counted) {
  picture.Bind();
  CoverWithBound(counted);
}

void ScreenPainter::CoverWithBound(bool counted) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  noInputs_.Bind();
  gl::NoteDraw();
  glDrawArrays(GL_TRIANGLES, 0, 3);
  if (counted) counts_->AddCall(1);
}

}  // namespace wrigglet
