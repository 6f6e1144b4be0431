/*
 * Turns queued pointer events into the state of one frame and into calls on colliders and pointer
 * areas. `BeginFrame` clears the marks of the last frame before it handles the queue. A press ties
 * the pointer to the area under it, and later drags and the release go to that area wherever the
 * pointer is by then.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/input/hit_test.h"
#include "engine/physics/collider.h"
#include "engine/ui/pointer_area.h"
#include "engine/world/world.h"

namespace wrigglet {
namespace {

constexpr float kDragThreshold = 16;  // Canvas units.

}  // namespace

Input::Input() {
  World::Current().frameBegan.Subscribe(this, [this] { BeginFrame(); });
}

Input& Input::Current() { return World::Current().Service<Input>(); }

bool Input::IsHeld() const { return std::ranges::any_of(pointers_, &Pointer::primary); }

std::vector<Touch> Input::Touches() const {
  std::vector<Touch> touches;
  for (const Pointer& pointer : pointers_) {
    if (pointer.touch.id != PointerEvent::kMouse) touches.push_back(pointer.touch);
  }
  return touches;
}

void Input::BeginFrame() {
  wentDown_ = wentUp_ = false;
  wheel_ = 0;
  for (Pointer& pointer : pointers_) pointer.touch.began = pointer.touch.moved = false;
  // The queue is emptied first, so an event added during handling waits for the next frame.
  for (const PointerEvent& event : std::exchange(queue_, {})) {
    Guard("input_catch", [&] { Handle(event); });
  }
}

void Input::Handle(const PointerEvent& event) {
  using Kind = PointerEvent::Kind;
  if (event.kind == Kind::Wheel) {
    wheel_ += event.notches;
    return;
  }

  const auto held =
      std::ranges::find(pointers_, event.id, [](const Pointer& p) { return p.touch.id; });
  const bool isHeld = held != pointers_.end();
  // Follows the primary pointer or, while none is held, any that reports, such as a hovering
  // mouse. A cancel's position is ignored.
  if (event.kind != Kind::Cancel && (isHeld ? held->primary : pointers_.empty()))
    position_ = event.position;

  if (!isHeld) {
    if (event.kind == Kind::Down) Press(event);
  } else if (event.kind == Kind::Move) {
    Move(*held, event.position);
  } else if (event.kind != Kind::Down) {
    // Copied and erased before `Release` calls out, so handlers already find this pointer gone.
    Pointer lifted = *held;
    pointers_.erase(held);
    wentUp_ = wentUp_ || lifted.primary;
    if (event.kind == Kind::Up) lifted.touch.position = event.position;
    Release(lifted, event.kind == Kind::Up);
  }
}

void Input::Press(const PointerEvent& event) {
  // Only a press with no other pointer down is primary. When it lifts, none of the remaining ones
  // takes over.
  const bool primary = pointers_.empty();
  wentDown_ = wentDown_ || primary;
  pointers_.push_back(
      {.touch{event.id, event.position, true}, .start = event.position, .primary = primary});
  // The pointer stays tracked but without an area, so enabling input midway does not revive the
  // press.
  if (!enabled) return;

  const Ref<Component> hit = HitTest(event.position, ListShownWidgets());
  if (const auto collider = hit.As<Collider>()) collider->onPress.Raise();
  if (const auto area = hit.As<PointerArea>(); area && area->Responds()) {
    pointers_.back().area = area;
    area->Press(event.position);
  }
}

void Input::Move(Pointer& pointer, Vec2 position) {
  // Stores the new position and compares the old one with it, so a repeat does not count as a
  // move.
  if (std::exchange(pointer.touch.position, position) == position) return;
  pointer.touch.moved = true;
  if (!pointer.area || !pointer.area->IsLive()) return;
  if (!pointer.dragging) {
    // Measured from the press, not the last move, so slow drags count too. At 2 pixels per unit it
    // takes 32 pixels.
    if (glm::distance(position, pointer.start) < kDragThreshold * Canvas::PixelsPerUnit()) return;
    pointer.dragging = true;
    pointer.area->onBeginDrag.Raise(position);
  }
  pointer.area->onDrag.Raise(position);
}

void Input::Release(const Pointer& pointer, bool mayTap) const {
  if (!pointer.area) return;
  const Vec2 position = pointer.touch.position;
  pointer.area->Release(position);
  if (pointer.dragging) pointer.area->onEndDrag.Raise(position);
  // Comes after `Release` and `onEndDrag`. A tap needs a real lift, not a cancel, over the same
  // area; having dragged does not rule it out.
  if (mayTap && enabled && pointer.area->Responds() &&
      HitTest(position, ListShownWidgets()).Get() == pointer.area.Get()) {
    pointer.area->Tap(position);
  }
}

}  // namespace wrigglet
