// A game to measure that is also drawn, off screen, at a window size of its own.
#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "bench/bench_game.h"
#include "drive/sight.h"
#include "engine/draw/graphics.h"
#include "engine/draw/renderer.h"

namespace wrigglet {

/// A phone's size.
constexpr glm::ivec2 kPhoneScreen{540, 960};

class DrawnGame : public BenchGame {
 public:
  explicit DrawnGame(int colony = 0, glm::ivec2 size = kPhoneScreen)
      : BenchGame(colony), size(size), graphics({.size = size, .visible = false}) {}

  /// Steps and draws one frame, and returns the milliseconds that took.
  double PlayFrame();
  /// Plays at sixty frames a second at most, as a player sees it, and returns each frame's
  /// milliseconds.
  std::vector<double> PlayCapped(Seconds time);

  const glm::ivec2 size;
  Graphics graphics;
  Renderer renderer;
};

/// Drawing every frame of a whole game would take days, so this draws each screen as it comes and
/// then now and again.
class GlancingGame : public DrawnGame {
 public:
  using DrawnGame::DrawnGame;

  void StepFrame() override;

 protected:
  /// A screen has just come up, and has been drawn.
  virtual void ScreenCameUp(Screen /*screen*/) {}

 private:
  std::optional<Screen> screen_;
};

}  // namespace wrigglet
