// What a driver without a GPU compiles a shader for: the program and the state of a draw or copy,
// and the kinds of pictures that it reads. The first draw in a way not seen before holds up its
// frame while the driver compiles, so the game rehearses every way that it draws in.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <set>

#include <GLES3/gl3.h>
#include <glm/ext/vector_int2.hpp>

namespace wrigglet::gl {

/// Of a picture that a draw or copy reads.
struct PictureKind {
  GLenum format = 0;
  GLint filter = 0;
  int samples = 0;
  /// Whether each side is a power of two.
  bool isEvenWide = false;
  bool isEvenHigh = false;

  PictureKind() = default;
  PictureKind(glm::ivec2 size, GLenum format, GLint filter, int samples = 1);
  auto operator<=>(const PictureKind&) const = default;
};

struct DrawingWay {
  enum class Kind { Draw, Copy };
  static constexpr std::size_t kUnits = 4;

  Kind kind = Kind::Draw;
  /// Of the program's sources, so that it is the same in every context.
  std::size_t program = 0;
  std::array<GLint, 7> state{};
  std::array<PictureKind, kUnits> read{};
  int targetSamples = 0;
  /// The order of the target's channels, as reading it gives them.
  GLint targetFormat = 0;
  bool intoWindow = false;

  auto operator<=>(const DrawingWay&) const = default;
};

enum class Threads { Every, This };

/// While one lives, every draw and copy on any thread, or only on the one that made it, notes its
/// way in `ways`. One at a time.
class WayRecorder {
 public:
  explicit WayRecorder(std::set<DrawingWay>& ways, Threads threads = Threads::Every);
  WayRecorder(const WayRecorder&) = delete;
  WayRecorder& operator=(const WayRecorder&) = delete;
  ~WayRecorder();
};

/// Each costs nothing while no `WayRecorder` lives.
void NoteUse(GLuint program, std::size_t sources);
void NoteBound(int unit, const PictureKind& picture);
void NoteDraw();
void NoteCopy(const PictureKind& from);

}  // namespace wrigglet::gl
