// A rectangle of the interface that takes presses, drags and clicks, whether or not anything is
// drawn there. Only the topmost one under a pointer hears of it; `SetEnabled(false)` lets taps
// through.
#pragma once

#include "engine/ui/widget.h"
#include "engine/world/event.h"

namespace wrigglet {

/// The events carry the pointer's position, in pixels from the bottom left of the screen.
class PointerArea : public Widget {
 public:
  Event<Vec2> onPress;
  Event<Vec2> onBeginDrag;
  Event<Vec2> onDrag;
  Event<Vec2> onEndDrag;
  /// Follows every press, wherever the pointer is by then.
  Event<Vec2> onRelease;
  /// A press and a release, both on the area.
  Event<Vec2> onTap;

  /// For an area that lies over the level: a press on a collider goes to the collider instead.
  bool yieldsToColliders = false;

  bool StopsTaps() const override { return true; }

  /// One that does not respond still keeps taps from what lies behind it.
  virtual bool Responds() const { return true; }
  virtual void Press(Vec2 screen) { onPress.Raise(screen); }
  virtual void Release(Vec2 screen) { onRelease.Raise(screen); }
  virtual void Tap(Vec2 screen) { onTap.Raise(screen); }
};

}  // namespace wrigglet
