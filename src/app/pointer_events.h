// Turns the window's mouse and finger events into the game's.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/draw/graphics.h"
#include "engine/input/input.h"

union SDL_Event;

namespace wrigglet {

class PointerEvents {
 public:
  explicit PointerEvents(const Graphics& graphics);

  /// Nothing for an event of another sort.
  std::optional<PointerEvent> Translate(const SDL_Event& event);

  /// Lifts every pointer without a click. A window that is put away may never hear of their
  /// release.
  std::vector<PointerEvent> CancelAll();

 private:
  Vec2 FromWindowShare(Vec2 share) const;
  Vec2 FromWindowPoint(int x, int y) const;
  PointerEvent FromFinger(const SDL_Event& event, PointerEvent::Kind kind);

  const Graphics& graphics_;
  /// The device's names for the fingers that are down; a finger's number is its place here.
  std::vector<std::optional<std::int64_t>> fingers_;
};

}  // namespace wrigglet
