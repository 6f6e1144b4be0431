/*
 * Turns the drags of a `PointerArea` into start, move and end events that carry the drag's first
 * and current positions. Each stage raises its plain event before the native one, with the same
 * data.
 */
#include "game/cameras/pan_zoom.h"

#include <cmath>

#include "engine/ui/pointer_area.h"
#include "engine/world/node.h"

namespace wrigglet {
namespace {

// The longer axis decides, and a tie counts as horizontal: a move by (30, -40) is vertical, down,
// with sign -1.
PanZoomData Directed(Vec2 from, Vec2 to) {
  const Vec2 moved = to - from;
  if (std::abs(moved.y) > std::abs(moved.x)) {
    const bool isDown = moved.y < 0;
    return {from, to, MoveAxis::Vertical, isDown ? MoveDir::Down : MoveDir::Up, isDown ? -1 : 1};
  }
  const bool isLeft = moved.x < 0;
  return {from, to, MoveAxis::Horizontal, isLeft ? MoveDir::Left : MoveDir::Right, isLeft ? -1 : 1};
}

}  // namespace

void PanZoom::Awake() {
  PointerArea& area = *GetNode().Get<PointerArea>();
  area.onBeginDrag.Subscribe(this, [this](Vec2 position) { OnBeginDrag(position); });
  area.onDrag.Subscribe(this, [this](Vec2 position) { OnDrag(position); });
  area.onEndDrag.Subscribe(this, [this](Vec2 position) { OnEndDrag(position); });
}

void PanZoom::OnBeginDrag(Vec2 position) {
  InitialEvent = true;
  initialPos = position;
  // Start and end data give no direction; `OnDrag` alone works one out.
  const PanZoomData data{initialPos, initialPos};
  onPanZoomStarEvent.Raise(data);
  onPanZoomStarNativeEvent.Raise(data);
}

void PanZoom::OnDrag(Vec2 position) {
  // Moves count only between a begin and an end, as `initialPos` belongs to that drag.
  if (!InitialEvent) return;
  const PanZoomData data = Directed(initialPos, position);
  onPanZoomEvent.Raise(data);
  onPanZoomNativeEvent.Raise(data);
}

void PanZoom::OnEndDrag(Vec2 position) {
  InitialEvent = false;
  const PanZoomData data{initialPos, position};
  onPanZoomEndEvent.Raise(data);
  onPanZoomEndNativeEvent.Raise(data);
}

}  // namespace wrigglet
