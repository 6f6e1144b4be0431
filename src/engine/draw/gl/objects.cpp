/*
 * Creates, fills and binds shader programs, buffers, vertex arrays and textures, each held by a
 * `Name` that deletes it. Most methods work by changing OpenGL's current bindings and leave them
 * changed, so the order of calls matters to whoever draws next. Using a program or binding a
 * texture is also reported through `NoteUse` and `NoteBound`. Shaders that fail to compile or link
 * end in a `GraphicsError`.
 */
#include "engine/draw/gl/objects.h"

#include <array>
#include <functional>
#include <string>

#include <GLES2/gl2ext.h>
#include <fmt/core.h>

#include "engine/draw/gl/ways.h"
#include "engine/draw/graphics.h"

namespace wrigglet::gl {
namespace {

constexpr std::size_t kLongestComplaint = 1024;

// OpenGL deletes shaders and programs by value, one at a time; these two give that the
// count-and-pointer form that `Name` calls.
void DeleteShader(GLsizei /*count*/, const GLuint* id) { glDeleteShader(*id); }
void DeleteProgram(GLsizei /*count*/, const GLuint* id) { glDeleteProgram(*id); }

Name Compile(GLenum stage, std::string_view body) {
  Name shader(glCreateShader(stage), DeleteShader);
  // A source that needs a later version than 3.0 names it on its first line.
  std::string_view version = "#version 300 es";
  // GLSL wants the version before anything else but blanks and comments, so it is cut from the
  // body and put back ahead of the precision line.
  if (body.starts_with("#version")) {
    const std::size_t end = body.find('\n');
    version = body.substr(0, end);
    // Without a line break the whole body is the version line; `npos + 1` would wrap to 0 and
    // leave it in the body a second time.
    body.remove_prefix(end == std::string_view::npos ? body.size() : end + 1);
  }
  const std::string source = fmt::format("{}\nprecision highp float;\n{}", version, body);
  const char* text = source.c_str();
  // The null lengths make OpenGL read up to a terminating zero, which `source` has and a string
  // view need not have.
  glShaderSource(shader.Id(), 1, &text, nullptr);
  glCompileShader(shader.Id());
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_FALSE) {
    std::array<char, kLongestComplaint> complaint{};
    glGetShaderInfoLog(shader.Id(), complaint.size(), nullptr, complaint.data());
    // `shader` is deleted as the exception leaves.
    throw GraphicsError(fmt::format("a shader does not compile: {}", complaint.data()));
  }
  return shader;
}

}  // namespace

// The hash of the fragment source is shifted before mixing, so swapping the two sources generally
// gives another value, and equal sources do not cancel to 0.
Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : name_(glCreateProgram(), DeleteProgram),
      sources_(std::hash<std::string_view>()(vertexSource) ^
               (std::hash<std::string_view>()(fragmentSource) << 1U)) {
  // The temporary `Name` deletes its shader at the end of the statement, but OpenGL keeps an
  // attached shader until the program lets go of it.
  glAttachShader(name_.Id(), Compile(GL_VERTEX_SHADER, vertexSource).Id());
  glAttachShader(name_.Id(), Compile(GL_FRAGMENT_SHADER, fragmentSource).Id());
  glLinkProgram(name_.Id());
  GLint linked = GL_FALSE;
  glGetProgramiv(name_.Id(), GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) {
    std::array<char, kLongestComplaint> complaint{};
    glGetProgramInfoLog(name_.Id(), complaint.size(), nullptr, complaint.data());
    throw GraphicsError(fmt::format("a shader does not link: {}", complaint.data()));
  }
}

void Program::Use() const {
  glUseProgram(name_.Id());
  NoteUse(name_.Id(), sources_);
}

// A name that the linked program does not use gives -1, and the `glUniform` calls silently ignore
// that location.
GLint Program::Location(const char* uniform) const {
  return glGetUniformLocation(name_.Id(), uniform);
}

void Program::Set(const char* uniform, int value) const { glUniform1i(Location(uniform), value); }
void Program::Set(const char* uniform, float value) const { glUniform1f(Location(uniform), value); }

void Program::Set(const char* uniform, Vec2 value) const {
  glUniform2fv(Location(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec3 value) const {
  glUniform3fv(Location(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec4 value) const {
  glUniform4fv(Location(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) const {
  // `GL_FALSE` means no transposing: glm stores columns one after another, as OpenGL expects.
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

Buffer::Buffer(GLenum target) : name_(glGenBuffers, glDeleteBuffers), target_(target) {}

void Buffer::Bind() const { glBindBuffer(target_, name_.Id()); }

void Buffer::UploadBytes(std::span<const std::byte> bytes, GLenum usage) {
  // Binding indices to their own target would change whichever vertex array is bound.
  glBindBuffer(GL_COPY_WRITE_BUFFER, name_.Id());
  // This allocates the storage anew at the size of `bytes`, so an upload may be larger or smaller
  // than the last.
  glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

VertexArray::VertexArray() : name_(glGenVertexArrays, glDeleteVertexArrays) {}

void VertexArray::Bind() const { glBindVertexArray(name_.Id()); }

void VertexArray::Attach(const Buffer& buffer, std::size_t stride,
                         std::initializer_list<Attribute> attributes, Rate rate) {
  // The array must be bound first, since it records the attributes that follow, and the buffer
  // before `glVertexAttribPointer`, which captures whichever array buffer is bound.
  Bind();
  buffer.Bind();
  for (const Attribute& attribute : attributes) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
    const auto* offset = reinterpret_cast<const void*>(attribute.offset);
    glEnableVertexAttribArray(attribute.location);
    glVertexAttribPointer(attribute.location, attribute.floats, GL_FLOAT, GL_FALSE,
                          static_cast<GLsizei>(stride), offset);
    // A divisor of 1 advances the attribute once an instance; 0 advances it with each vertex.
    glVertexAttribDivisor(attribute.location, rate == Rate::PerInstance ? 1 : 0);
  }
}

void VertexArray::AttachIndices(const Buffer& indices) {
  Bind();
  // The bound vertex array remembers its index buffer, so `indices` must have been made for
  // `GL_ELEMENT_ARRAY_BUFFER`.
  indices.Bind();
}

Texture::Texture(int width, int height, GLenum format, GLint filter)
    : name_(glGenTextures, glDeleteTextures),
      width_(width),
      height_(height),
      format_(format),
      filter_(filter) {
  Bind();
  if (format == GL_BGRA_EXT) {
    // The extension gives this format no sized form to make storage of.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                 nullptr);
  } else {
    // One level is enough, as no mipmaps are made.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
  }
  // OpenGL's default for shrinking reads mipmaps, and without them the texture would count as
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The delegated constructor makes `GL_RGBA8` storage, which matches the bytes that `Write` sends.
Texture::Texture(const Pixels& pixels) : Texture(pixels.width, pixels.height) {
  Write(0, 0, pixels);
}

void Texture::Bind(int unit) const {
  // The unit stays active afterwards. The constructor and both `Write` methods bind without a
  // unit, so they replace what unit 0 had.
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, name_.Id());
  NoteBound(unit, PictureKind({width_, height_}, format_, filter_));
}

void Texture::Write(int x, int y, const Pixels& pixels) {
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  pixels.rgba.data());
}

// `texels` must hold width times height entries, because the upload reads that many whatever the
// span's length.
void Texture::Write(std::span<const Vec4> texels) {
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_FLOAT, texels.data());
}

}  // namespace wrigglet::gl
