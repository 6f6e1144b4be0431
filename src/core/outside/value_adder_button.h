// A developer's button: hold it down for a fortune. It is not in the scenes that players get.
#pragma once

#include "engine/ui/pointer_area.h"
#include "engine/world/event.h"

namespace wrigglet {

class ValueAdderButton : public PointerArea {
 public:
  Seconds durationThreshold = 2s;
  /// At most once for each press.
  Event<> onLongPressed;

  void Press(Vec2 screen) override;
  void Release(Vec2 screen) override;

  /// For connecting to `onLongPressed`: adds the fortune and opens the ad kit's debugger.
  static void OnLongPressedEvent();

 private:
  void Update() override;
  void Reset();

  bool isPointerDown = false;
  Seconds pointerDownTimer = 0s;
};

}  // namespace wrigglet
