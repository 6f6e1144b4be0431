/*
 * Translates SDL's mouse and finger events into pointer events placed in pixels of the play area,
 * with y growing upward. Both sorts of position become shares of the window first, so one function
 * does the flip and the offset. A finger holds a slot in a shared list from touch to release, and
 * cancelling every pointer empties that list.
 */
#include "app/pointer_events.h"

#include <algorithm>

#include <SDL.h>

namespace wrigglet {

using Kind = PointerEvent::Kind;

PointerEvents::PointerEvents(const Graphics& graphics) : graphics_(graphics) {
  // A finger must not count as the mouse too, nor the mouse as a finger.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Lets the click that gives the window focus reach the game as a click too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

std::optional<PointerEvent> PointerEvents::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
                          FromWindowPoint(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
      return PointerEvent{Kind::Move, FromWindowPoint(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
      return PointerEvent{.kind = Kind::Wheel,
                          .position = FromWindowPoint(event.wheel.mouseX, event.wheel.mouseY),
                          .notches = event.wheel.preciseY};
    case SDL_FINGERDOWN:
      return FromFinger(event, Kind::Down);
    case SDL_FINGERMOTION:
      return FromFinger(event, Kind::Move);
    case SDL_FINGERUP:
      return FromFinger(event, Kind::Up);
    default:
      return std::nullopt;
  }
}

std::vector<PointerEvent> PointerEvents::CancelAll() {
  std::vector<PointerEvent> events;
  // Runs from the mouse's number to the last finger slot; a slot that a lifted finger has left
  // free gets a cancel as well.
  for (int id = PointerEvent::kMouse; id < std::ssize(fingers_); ++id) {
    events.push_back({.kind = Kind::Cancel, .id = id});
  }
  fingers_.clear();
  return events;
}

Vec2 PointerEvents::FromWindowShare(Vec2 share) const {
  const glm::ivec2 window = graphics_.SizeInPixels();
  // Shares count down from the top, so y is flipped: in a window 1000 pixels high, a share of 0.25
  // lies at 750, less the play area's origin.
  return Vec2{share.x, 1 - share.y} * Vec2(window) - Vec2(FitPlayArea(window).origin);
}

Vec2 PointerEvents::FromWindowPoint(int x, int y) const {
  glm::ivec2 points{1};
  // Mouse positions are in window points, which may be fewer than the pixels on a dense display,
  // so they are divided by the size in points.
  SDL_GetWindowSize(graphics_.Window(), &points.x, &points.y);
  return FromWindowShare(Vec2(x, y) / Vec2(points));
}

PointerEvent PointerEvents::FromFinger(const SDL_Event& event, Kind kind) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  // Takes the finger's own slot, else a free one, else a new one. With two fingers in slots 0 and
  // 1, lifting the first frees slot 0 and leaves the other at 1; the next finger to land gets 0.
  auto place = std::find(fingers_.begin(), fingers_.end(), finger.fingerId);
  if (place == fingers_.end()) place = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
  if (place == fingers_.end()) place = fingers_.emplace(place);
  *place = kind == Kind::Up ? std::nullopt : std::optional(finger.fingerId);
  // The slot is emptied but not erased, so a release still carries the number its press had.
  return {kind, FromWindowShare({finger.x, finger.y}), static_cast<int>(place - fingers_.begin())};
}

}  // namespace wrigglet
