// Draws the current world: its cameras in order, then the blur, then the interface.
#pragma once

#include <memory>

#include <glm/ext/vector_int2.hpp>

#include "engine/draw/overlay.h"
#include "engine/draw/pixels.h"

namespace wrigglet {

/// It needs a `Graphics` that outlives it. It reads the world and never changes it: whoever owns
/// the window keeps `World::screen` equal to `FitPlayArea(windowSize).size`.
class Renderer {
 public:
  Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  /// Draws into the window. Nothing is ever left out: it waits for whatever is not made yet. To
  /// make that rare, the first frame of a scene sets the workers on all that is hidden in it.
  /// After a cut that the stage holds (see `Stage::HoldCut`), a few frames show the last one
  /// again while they paint ahead, as `PaintAhead` does.
  void Draw(glm::ivec2 windowSize);

  /// Draws as `Draw` does while the interface covers the whole window, as a loading screen does,
  /// but leaves the world unpainted.
  void DrawCovered(glm::ivec2 windowSize);
  /// After `DrawCovered`, paints a part of what the world's first frame would otherwise paint
  /// whole, and keeps it. Returns how much of it is painted, from 0 to 1: 1 once the next `Draw`
  /// finds it all ready, and not before.
  float PaintAhead(glm::ivec2 windowSize);

  /// Sets off the `Rehearsal` for a window of that size before its first frame, and takes the
  /// driver's first drawing into the window, which takes a while, out of that frame.
  void Open(glm::ivec2 windowSize);

  /// Draws as `Draw` does, for the first frames of a window: until the interface's shaders are
  /// compiled, those show the bars' colour alone, so that none of them waits for the compiler.
  void DrawOpening(glm::ivec2 windowSize);

  /// Goes on with the `Rehearsal` of every way of drawing for a window of that size, off screen
  /// and ahead on other threads (see `Backstage`), then makes what the first frame of a world
  /// draws into; false once all is done. For the frames of a loading screen.
  bool Rehearse(glm::ivec2 windowSize);

  /// What a window of that size would show. See `SavePng`.
  Pixels Screenshot(glm::ivec2 windowSize);

  /// Of the last frame.
  DrawCounts Counts() const;

 private:
  class Passes;

  std::unique_ptr<Passes> passes_;
};

}  // namespace wrigglet
