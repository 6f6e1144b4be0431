// A player without a window. It acts on the current world only through pointer events and the
// clock.
#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/time.h"

namespace wrigglet {

/// The game did not let the player do what was asked.
class PlayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Player {
 public:
  static constexpr float kStep = 1.0F / 60;

  virtual ~Player() = default;

  /// Lets one frame pass.
  virtual void StepFrame() = 0;
  /// Pauses the game, moves the wall clock on and resumes.
  virtual void Away(LocalTime::duration time) = 0;

  void Pass(Seconds time);
  /// Steps through start-up until a level or a map is on show.
  void AwaitFirstScreen();
  /// Waits until the control can be tapped; throws after `limit`.
  void Until(std::string_view control, Seconds limit);
  /// Throws if the control is hidden, disabled, off screen or covered.
  void Tap(std::string_view control);
  /// Taps the control if it can be tapped, and returns whether it could.
  bool TryTap(std::string_view control);

  // Points are in fractions of the screen from its top left.
  void TapAt(Vec2 point);
  void Drag(Vec2 from, Vec2 to, Seconds time);

  /// Taps a point given in pixels from the bottom left.
  void TapPixel(Vec2 pixel);
};

bool CanTap(std::string_view control);

}  // namespace wrigglet
