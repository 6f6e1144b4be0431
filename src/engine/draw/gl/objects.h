// Owners of OpenGL objects. They may exist only while a `Graphics` does.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/base/math.h"
#include "engine/draw/pixels.h"

namespace wrigglet::gl {

/// An object's number, which is given back when its owner goes.
class Name {
 public:
  using Generate = void (*)(GLsizei, GLuint*);
  using Delete = void (*)(GLsizei, const GLuint*);

  Name(GLuint id, Delete release) : id_(id), release_(release) {}
  Name(Generate generate, Delete release) : release_(release) { generate(1, &id_); }
  Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)), release_(other.release_) {}
  Name& operator=(Name&& other) noexcept {
    std::swap(id_, other.id_);
    std::swap(release_, other.release_);
    return *this;
  }
  ~Name() { release_(1, &id_); }

  GLuint Id() const { return id_; }

 private:
  GLuint id_ = 0;
  Delete release_;
};

class Program {
 public:
  /// The sources leave out the precision line, and the version line unless they need a later one
  /// than OpenGL ES 3.0. Throws `GraphicsError` with the compiler's complaint.
  Program(std::string_view vertexSource, std::string_view fragmentSource);

  void Use() const;

  /// These set a uniform of the program in use.
  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, Vec2 value) const;
  void Set(const char* uniform, Vec3 value) const;
  void Set(const char* uniform, Vec4 value) const;
  void Set(const char* uniform, const Mat4& value) const;

 private:
  GLint Location(const char* uniform) const;

  Name name_;
  std::size_t sources_;
};

class Buffer {
 public:
  /// `target` is `GL_ARRAY_BUFFER` or `GL_ELEMENT_ARRAY_BUFFER`.
  explicit Buffer(GLenum target = GL_ARRAY_BUFFER);

  void Bind() const;

  /// Replaces the contents with those of a vector, array or span.
  template <typename Items>
  void Upload(const Items& items, GLenum usage = GL_STREAM_DRAW) {
    UploadBytes(std::as_bytes(std::span(items)), usage);
  }

 private:
  void UploadBytes(std::span<const std::byte> bytes, GLenum usage);

  Name name_;
  GLenum target_;
};

/// One input of a vertex shader, and where it lies in its buffer's elements.
struct Attribute {
  GLuint location = 0;
  GLint floats = 0;
  std::size_t offset = 0;
};

class VertexArray {
 public:
  enum class Rate { PerVertex, PerInstance };

  VertexArray();

  void Bind() const;
  void Attach(const Buffer& buffer, std::size_t stride, std::initializer_list<Attribute> attributes,
              Rate rate = Rate::PerVertex);
  void AttachIndices(const Buffer& indices);

 private:
  Name name_;
};

/// Clamped at its edges. Row 0 of the pixels it is given lies at v = 0.
class Texture {
 public:
  /// Its contents are undefined until they are written. `GL_BGRA_EXT` needs the driver's
  /// extension for it.
  Texture(int width, int height, GLenum format = GL_RGBA8, GLint filter = GL_LINEAR);
  explicit Texture(const Pixels& pixels);

  void Bind(int unit = 0) const;
  /// Copies `pixels` in, with their first one at (x, y).
  void Write(int x, int y, const Pixels& pixels);
  /// Fills a `GL_RGBA32F` texture.
  void Write(std::span<const Vec4> texels);

  GLuint Id() const { return name_.Id(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  GLenum Format() const { return format_; }

 private:
  Name name_;
  int width_;
  int height_;
  GLenum format_;
  GLint filter_;
};

}  // namespace wrigglet::gl
