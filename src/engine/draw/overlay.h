// What is drawn flat over the finished view of the world: the interface.
#pragma once

#include <glm/ext/vector_int2.hpp>

#include "engine/draw/picture.h"

namespace wrigglet {

class World;

/// What one frame cost.
struct DrawCounts {
  int drawCalls = 0;
  int triangles = 0;
  /// Whether it showed the frame before again, while a cut was held.
  bool isHeld = false;

  void AddCall(std::size_t trianglesDrawn) {
    ++drawCalls;
    triangles += static_cast<int>(trianglesDrawn);
  }
};

/// The renderer's side of one frame, for the painter of the interface. The viewport is the play
/// area, depth and culling are off, and blending is set for colours multiplied by their opacity.
class Overlay {
 public:
  virtual ~Overlay() = default;

  /// The play area in pixels.
  virtual glm::ivec2 Size() const = 0;
  virtual DrawCounts& Counts() = 0;

  /// The picture's pixels. This may draw, so call it before binding a program, vertex array or
  /// texture; the state described above is kept.
  virtual Pixels Develop(const Picture& picture) = 0;
};

}  // namespace wrigglet
