/*
 * Looks for the topmost widget first, and for a collider only where there is no widget or its area
 * yields. Both searches run backwards, so that what is drawn last is found first.
 */
#include "engine/input/hit_test.h"

#include <algorithm>

#include "engine/draw/stage.h"
#include "engine/physics/collider.h"
#include "engine/ui/pointer_area.h"
#include "engine/world/node.h"

namespace wrigglet {
namespace {

Ref<Component> WidgetAt(Vec2 canvasPoint, std::span<const ShownWidget> shown) {
  const auto top = std::find_if(shown.rbegin(), shown.rend(), [&](const ShownWidget& candidate) {
    return candidate.appearance.takesTaps && candidate.widget->StopsTaps() &&
           candidate.appearance.Contains(canvasPoint);
  });
  if (top == shown.rend()) return nullptr;
  // A button's own image does not cover it.
  const auto area = top->widget->GetNode().Get<PointerArea>();
  return area && area->IsEnabled() ? area.Get() : top->widget;
}

Ref<Collider> ColliderAt(Vec2 screen) {
  const std::vector<Ref<Camera>> cameras = Stage::Current().Cameras();
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
    const Camera& view = **camera;
    if (!view.Covers(screen)) continue;
    if (const auto hit = Raycast(view.ScreenPointToRay(screen), view.farClip, view.layers))
      return hit->collider;
    // A camera with a background hides those drawn before it, so a miss here must not reach their
    // colliders.
    if (view.background) break;
  }
  return nullptr;
}

}  // namespace

Ref<Component> HitTest(Vec2 screen, std::span<const ShownWidget> shown) {
  const Ref<Component> widget = WidgetAt(Canvas::FromScreen(screen), shown);
  const auto area = widget.As<PointerArea>();
  // A yielding area still gets the tap when no collider lies under the point, as `widget` is
  // returned then.
  if (!widget || (area && area->yieldsToColliders)) {
    if (const auto collider = ColliderAt(screen)) return collider;
  }
  return widget;
}

}  // namespace wrigglet
