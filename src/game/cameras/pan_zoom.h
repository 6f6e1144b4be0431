// Turns drags on its node's `PointerArea` into events that have a direction.
#pragma once

#include "engine/base/math.h"
#include "engine/world/component.h"
#include "engine/world/event.h"

namespace wrigglet {

enum class MoveAxis { Horizontal, Vertical };
enum class MoveDir { Up, Down, Left, Right };

/// Positions are in pixels. The start and the end of a drag have no direction, and a sign of 0.
struct PanZoomData {
  Vec2 initialPosition1{0};
  Vec2 currentPosition1{0};
  MoveAxis moveAxis = MoveAxis::Horizontal;
  MoveDir moveDir = MoveDir::Up;
  int dirSign = 0;
};

class PanZoom : public Component {
 public:
  using DragEvent = Event<const PanZoomData&>;

  /// For the scene to connect. Each is raised before its twin below.
  DragEvent onPanZoomStarEvent, onPanZoomEvent, onPanZoomEndEvent;
  /// For components that connect themselves.
  DragEvent onPanZoomStarNativeEvent, onPanZoomNativeEvent, onPanZoomEndNativeEvent;

 private:
  void Awake() override;
  void OnBeginDrag(Vec2 position);
  void OnDrag(Vec2 position);
  void OnEndDrag(Vec2 position);

  Vec2 initialPos{0};
  /// Whether a drag is under way.
  bool InitialEvent = false;
};

}  // namespace wrigglet
