/*
 * Turns what a player does into pointer events and frames. Waits are counted in frames rather than
 * measured on a clock: FramesIn converts a time, and StepFrame, which the subclass supplies, runs
 * one frame. Taps by name and by position both end in TapPixel, which feeds the tap and steps a
 * frame before the caller goes on.
 */
#include "drive/player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/core.h>

#include "app/launch.h"
#include "engine/input/input.h"
#include "engine/input/inspect.h"

namespace wrigglet {
namespace {

constexpr Seconds kLongestStartup = 10s;

// Rounds to the nearest frame: 0.1 s gives 6, and 0.008 s, less than half a frame, gives 0.
long FramesIn(Seconds time) { return std::lround(time.count() / Player::kStep); }

// Flips y, because points count from the top and pixels from the bottom: (0.25, 0.25) on a screen
// of 400 by 800 becomes (100, 600).
Vec2 ToPixel(Vec2 point) { return Vec2{point.x, 1 - point.y} * World::Current().screen; }

std::string Describe(std::string_view name) {
  const ControlReport control = FindControl(name);
  const std::string cover = control.coveredBy.empty() ? "" : " by " + control.coveredBy;
  return fmt::format("{} is {}{}", name, NameOf(control.reach), cover);
}

}  // namespace

bool CanTap(std::string_view control) { return FindControl(control).reach == Reach::Tappable; }

void Player::Pass(Seconds time) {
  for (long left = FramesIn(time); left > 0; --left) StepFrame();
}

void Player::AwaitFirstScreen() {
  for (long left = FramesIn(kLongestStartup); !IsFirstScreenShown(); --left) {
    if (left == 0) throw PlayError("the game did not reach its first screen");
    StepFrame();
  }
}

void Player::Until(std::string_view control, Seconds limit) {
  // The control is tested before the count, so one that is ready at once costs no frame, and one
  // that becomes ready on the last frame still passes.
  for (long left = FramesIn(limit); !CanTap(control); --left) {
    if (left == 0) throw PlayError(fmt::format("after {} s, {}", limit.count(), Describe(control)));
    StepFrame();
  }
}

void Player::Tap(std::string_view control) {
  if (!TryTap(control)) throw PlayError(Describe(control));
}

bool Player::TryTap(std::string_view control) {
  const ControlReport found = FindControl(control);
  if (found.reach != Reach::Tappable) return false;
  TapPixel(found.point);
  return true;
}

void Player::TapAt(Vec2 point) { TapPixel(ToPixel(point)); }

void Player::TapPixel(Vec2 pixel) {
  FeedTap(pixel);
  StepFrame();
}

void Player::Drag(Vec2 from, Vec2 to, Seconds time) {
  const auto pointer = [&](PointerEvent::Kind kind, float share) {
    Input::Current().Feed({kind, ToPixel(glm::mix(from, to, share))});
    StepFrame();
  };
  // Even a drag of 0 s sends one move, so the pointer reaches its goal before it is released. With
  // a frame each for down and up, 0.1 s takes 8 frames.
  const long frames = std::max(FramesIn(time), 1L);
  pointer(PointerEvent::Kind::Down, 0);
  for (long frame = 1; frame <= frames; ++frame) {
    pointer(PointerEvent::Kind::Move, static_cast<float>(frame) / static_cast<float>(frames));
  }
  pointer(PointerEvent::Kind::Up, 1);
}

}  // namespace wrigglet
