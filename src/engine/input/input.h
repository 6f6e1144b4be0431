// Fingers and the mouse. Both take one path: to the topmost control under them or, when there is
// none, to the nearest collider in the world. Positions are in pixels from the screen's bottom
// left.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace wrigglet {

class PointerArea;

struct PointerEvent {
  /// `Cancel` lifts a pointer without a click.
  enum class Kind { Down, Move, Up, Cancel, Wheel };
  static constexpr int kMouse = -1;

  Kind kind = Kind::Move;
  Vec2 position{0};
  int id = kMouse;    ///< Or a finger's number, from 0.
  float notches = 0;  ///< Of the wheel; positive away from the player.
};

struct Touch {
  int id = 0;
  Vec2 position{0};
  bool began = false;  ///< In this frame, as is `moved`.
  bool moved = false;
};

class Input : public Object {
 public:
  Input();

  static Input& Current();

  /// The switch: while it is off no control and no collider is pressed. Polling still works.
  bool enabled = true;

  /// The event takes effect at the start of the next frame.
  void Feed(const PointerEvent& event) { queue_.push_back(event); }

  /// The primary pointer is the mouse or the first finger.
  Vec2 Position() const { return position_; }
  bool IsHeld() const;
  bool WentDown() const { return wentDown_; }
  bool WentUp() const { return wentUp_; }
  /// Notches of the wheel in this frame.
  float Wheel() const { return wheel_; }
  /// The fingers on the screen, oldest first.
  std::vector<Touch> Touches() const;

 private:
  struct Pointer {
    Touch touch;
    Vec2 start{0};
    bool primary = false;
    bool dragging = false;
    Ref<PointerArea> area;  ///< What it pressed.
  };

  void BeginFrame();
  void Handle(const PointerEvent& event);
  void Press(const PointerEvent& event);
  static void Move(Pointer& pointer, Vec2 position);
  void Release(const Pointer& pointer, bool mayTap) const;

  std::vector<PointerEvent> queue_;
  std::vector<Pointer> pointers_;
  Vec2 position_{0};
  bool wentDown_ = false;
  bool wentUp_ = false;
  float wheel_ = 0;
};

}  // namespace wrigglet
