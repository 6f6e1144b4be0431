/*
 * Makes pictures that can be drawn into, and copies between them. `SmoothTarget` takes drawing at
 * several samples a pixel, and `ResolveInto` averages its colors into a `RenderTarget` or a
 * `DeepPicture`, the latter also receiving depth. `RenderTarget` can then be copied on to another
 * framebuffer or read back as pixels. Constructors check what the driver offers and throw
 * `GraphicsError` if the framebuffer is incomplete. Copies go through the global framebuffer
 * bindings, and only the resolves put their own back.
 */
#include "engine/draw/gl/render_target.h"

#include <algorithm>
#include <string_view>

#include <GLES2/gl2ext.h>
#include <GLES3/gl31.h>
#include <fmt/core.h>

#include "engine/draw/gl/ways.h"
#include "engine/draw/graphics.h"

namespace wrigglet::gl {
namespace {

/// Every OpenGL ES 3.0 driver has this many.
constexpr int kSamples = 4;
/// A resolve copies depths only between pictures that hold them alike.
constexpr GLenum kDepthFormat = GL_DEPTH_COMPONENT24;

// It judges whichever framebuffer is bound, so it must come after the binding and the last
// attachment.
void RequireComplete(glm::ivec2 size) {
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw GraphicsError(fmt::format("cannot draw a picture of {} by {} pixels", size.x, size.y));
  }
}

bool VersionAtLeast(int wantedMajor, int wantedMinor) {
  GLint major = 0;
  GLint minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  // The minor number counts only when the major ones are equal: for a wanted 3.1, version 3.0
  // fails and 3.2 passes.
  return major > wantedMajor || (major == wantedMajor && minor >= wantedMinor);
}

Name SampledTexture(GLenum format, glm::ivec2 size) {
  Name texture(glGenTextures, glDeleteTextures);
  glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, texture.Id());
  // The last argument fixes the sample positions. OpenGL requires that of a multisampled texture
  // that shares a framebuffer with a renderbuffer, as the color here does with the depth.
  glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, kSamples, format, size.x, size.y, GL_TRUE);
  return texture;
}

Name SampledStorage(GLenum format, glm::ivec2 size) {
  Name storage(glGenRenderbuffers, glDeleteRenderbuffers);
  glBindRenderbuffer(GL_RENDERBUFFER, storage.Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
  return storage;
}

bool HasExtension(std::string_view name) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint index = 0; index < count; ++index) {
    const auto* extension =
        reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(index)));
    // The whole name must match, so a longer extension name that begins with `name` does not
    // count.
    if (extension != nullptr && name == extension) return true;
  }
  return false;
}

/// The driver turns over what is drawn into a framebuffer so marked, as it does for the window. It
/// is marked with a call of OpenGL ES 3.1.
bool CanTurnOver() { return VersionAtLeast(3, 1) && HasExtension("GL_MESA_framebuffer_flip_y"); }

/// The extension for the window's order of channels does not promise that a picture can be drawn
/// into in that order.
bool CanDrawInWindowOrder() {
  if (!HasExtension("GL_EXT_texture_format_BGRA8888")) return false;
  // A picture of one pixel is enough to ask the driver. It and its framebuffer are deleted on
  // return, after the status has been read.
  const Texture speck(1, 1, GL_BGRA_EXT, GL_NEAREST);
  const Name framebuffer(glGenFramebuffers, glDeleteFramebuffers);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, speck.Id(), 0);
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

GLenum FormatFor(Holding holding) {
  // The trial runs only for a picture held as the window; any other holding gets `GL_RGBA8` at
  // once.
  return holding == Holding::AsWindow && CanDrawInWindowOrder() ? GL_BGRA_EXT : GL_RGBA8;
}

void FlipRows(Pixels& pixels) {
  const std::ptrdiff_t rowBytes = std::ssize(pixels.rgba) / pixels.height;
  const auto row = [&](int y) { return pixels.rgba.begin() + y * rowBytes; };
  // Going halfway swaps each pair once. Of 5 rows, 0 trades with 4 and 1 with 3, and row 2 stays;
  // going the whole way would undo the flip.
  for (int y = 0; y < pixels.height / 2; ++y) {
    std::swap_ranges(row(y), row(y + 1), row(pixels.height - 1 - y));
  }
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size, GLint filter, Holding holding)
    : picture_(size.x, size.y, FormatFor(holding), filter),
      framebuffer_(glGenFramebuffers, glDeleteFramebuffers) {
  // `FormatFor` may have bound and deleted a framebuffer of its own while the picture was made, so
  // this one is bound only now.
  Bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_.Id(), 0);
  if (holding == Holding::AsWindow && CanTurnOver()) {
    // The mark belongs to the bound framebuffer and not to the texture.
    glFramebufferParameteri(GL_FRAMEBUFFER, GL_FRAMEBUFFER_FLIP_Y_MESA, GL_TRUE);
  }
  RequireComplete(size);
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, Id());
  glViewport(0, 0, picture_.Width(), picture_.Height());
}

Pixels RenderTarget::Read() const {
  Pixels pixels = Pixels::Blank(picture_.Width(), picture_.Height());
  // Only the binding for reading changes, so drawing still goes where it went before.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Id());
  glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
  // `glReadPixels` delivers the row at y = 0 first; the flip puts it last.
  FlipRows(pixels);
  return pixels;
}

// The rectangle takes in `low` and stops short of `high`, and keeps its place and size. Afterwards
// `framebuffer` is still bound for drawing and this target for reading, and the viewport is as it
// was.
void RenderTarget::CopyInto(GLuint framebuffer, glm::ivec2 low, glm::ivec2 high) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  NoteCopy(Kind());
  glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

DeepPicture::DeepPicture(glm::ivec2 size)
    : color_(size.x, size.y, GL_RGBA8, GL_NEAREST),
      depth_(size.x, size.y, kDepthFormat, GL_NEAREST),
      framebuffer_(glGenFramebuffers, glDeleteFramebuffers) {
  glBindFramebuffer(GL_FRAMEBUFFER, Id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Id(), 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.Id(), 0);
  RequireComplete(size);
}

// From version 3.1 the color samples are a texture that shaders can read; before that they are a
// renderbuffer, which can only be resolved. `color_` holds either kind, so `isReadable_` must be
// initialized before it and decides how it is attached.
SmoothTarget::SmoothTarget(glm::ivec2 size)
    : size_(size),
      isReadable_(VersionAtLeast(3, 1)),
      color_(isReadable_ ? SampledTexture(GL_RGBA8, size) : SampledStorage(GL_RGBA8, size)),
      depth_(SampledStorage(kDepthFormat, size)),
      framebuffer_(glGenFramebuffers, glDeleteFramebuffers) {
  Bind();
  if (isReadable_) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE,
                           color_.Id(), 0);
  } else {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_.Id());
  }
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.Id());
  RequireComplete(size);
}

void SmoothTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
  glViewport(0, 0, size_.x, size_.y);
}

// Valid only if `isReadable_` is set, since otherwise `color_` is the number of a renderbuffer and
// not of a texture.
void SmoothTarget::BindSamples(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, color_.Id());
}

PictureKind SmoothTarget::Kind() const { return {size_, GL_RGBA8, GL_NEAREST, kSamples}; }

void SmoothTarget::ResolveInto(const RenderTarget& target) const {
  ResolveInto(target, glm::ivec2(0), size_);
}

void SmoothTarget::ResolveInto(const RenderTarget& target, glm::ivec2 low, glm::ivec2 high) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.Id());
  NoteCopy(Kind());
  // OpenGL ES lets a multisampled picture be copied only between identical rectangles, so a
  // resolve can neither move nor scale.
  glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  // Binding this framebuffer again lets drawing go on into the samples after a resolve partway
  // through a picture.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
}

void SmoothTarget::ResolveInto(const DeepPicture& target, glm::ivec2 low, glm::ivec2 high) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.Id());
  // The copy is noted under the depth format, although color goes along with it.
  NoteCopy({size_, kDepthFormat, GL_NEAREST, kSamples});
  // Depth is copied only with `GL_NEAREST` and between equal depth formats, which `kDepthFormat`
  // ensures for both sides.
  glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y,
                    GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
}

}  // namespace wrigglet::gl
