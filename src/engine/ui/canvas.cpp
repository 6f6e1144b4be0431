/*
 * Keeps the list of enabled canvases, converts between screen pixels and canvas units, and
 * flattens the node trees into one list in drawing order. ListShownWidgets sorts the canvases and
 * walks each with List, which hands an Appearance down from parent to child. Canvases join and
 * leave the list in OnEnable and OnDisable; a listed canvas inside another is skipped by the outer
 * walk and gets its own.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <functional>

#include "engine/draw/camera.h"
#include "engine/ui/labels_on_top.h"
#include "engine/ui/text.h"
#include "engine/world/world.h"

namespace wrigglet {
namespace {

struct ActiveCanvases {
  std::vector<Canvas*> list;
};

std::vector<Canvas*>& Canvases() { return World::Current().Service<ActiveCanvases>().list; }

/// Sibling indices from the root down, which sort in tree order.
std::vector<int> PathOf(const Node& node) {
  if (node.Parent() == nullptr) return {};
  std::vector<int> path = PathOf(*node.Parent());
  path.push_back(node.SiblingIndex());
  return path;
}

// At equal order the paths decide. A parent's path is the start of its child's, so {0} comes
// before {0, 2}, and that before {1}.
bool DrawnBefore(const Canvas* a, const Canvas* b) {
  return a->order != b->order ? a->order < b->order : PathOf(a->GetNode()) < PathOf(b->GetNode());
}

template <class Kind>
bool Is(const ShownWidget& item) {
  return dynamic_cast<const Kind*>(item.widget) != nullptr;
}

void List(const Node& node, Appearance appearance, std::vector<ShownWidget>& shown) {
  const auto first = std::ssize(shown);
  for (const auto& component : node.Components()) {
    auto* widget = component->IsEnabled() ? dynamic_cast<Widget*>(component.get()) : nullptr;
    if (widget == nullptr) continue;
    widget->Affect(appearance);
    shown.push_back({widget, {}});
  }
  // Filled in after the last Affect, so the node's widgets all get the same appearance, wherever
  // among them the one that changed it stands.
  for (auto i = first; i < std::ssize(shown); ++i) shown[i].appearance = appearance;
  const bool labelsOnTop = std::any_of(shown.begin() + first, shown.end(), Is<LabelsOnTop>);

  for (const auto& child : node.Children()) {
    const auto isChild = [&](const Canvas* canvas) { return &canvas->GetNode() == child.get(); };
    // A canvas in the list starts afresh from its own global place, so a tint from the nodes above
    // does not reach it.
    if (!child->IsActiveSelf() || std::ranges::any_of(Canvases(), isChild)) continue;
    Appearance inherited = appearance;
    inherited.place = appearance.place * child->Local();
    inherited.drawn = appearance.drawn * child->Local();
    List(*child, inherited, shown);
  }
  // Moves the texts to the end of this subtree's stretch of the list; texts and the rest each keep
  // their order.
  if (labelsOnTop) std::stable_partition(shown.begin() + first, shown.end(), std::not_fn(Is<Text>));
}

}  // namespace

float Canvas::PixelsPerUnit() {
  // The smaller ratio is taken so that the least size always fits: 1080 by 2400 pixels give 1 and
  // 1.25, hence 1 pixel a unit and a canvas of 1080 by 2400. The floor of one pixel keeps the
  // result above zero, as other methods divide by it.
  const Vec2 room = glm::max(World::Current().screen, 1.F) / kLeastSize;
  return std::min(room.x, room.y);
}

Vec2 Canvas::Size() { return World::Current().screen / PixelsPerUnit(); }

Vec3 Canvas::FromScreen(Vec2 screen) {
  return {(screen - World::Current().screen / 2.F) / PixelsPerUnit(), 0};
}

Vec2 Canvas::ToScreen(Vec3 canvasPoint) {
  return Vec2(canvasPoint) * PixelsPerUnit() + World::Current().screen / 2.F;
}

Vec3 Canvas::FromWorld(const Camera& camera, Vec3 world) {
  return FromScreen(Vec2(camera.WorldToScreenPoint(world)));
}

void Canvas::OnEnable() {
  Canvases().push_back(this);
  Update();
}

void Canvas::OnDisable() { std::erase(Canvases(), this); }

void Canvas::Update() {
  const auto rect = GetNode().Get<RectTransform>();
  if (rect && rect->Size() != Size()) rect->SetSize(Size());
}

Node& AddCanvas(Node& parent, std::string name, int order) {
  Node& node = AddRect(parent, std::move(name), {.size = Canvas::Size()});
  node.Add<Canvas>().order = order;
  return node;
}

std::vector<ShownWidget> ListShownWidgets() {
  std::vector<Canvas*> canvases = Canvases();
  std::ranges::sort(canvases, DrawnBefore);
  std::vector<ShownWidget> shown;
  for (const Canvas* canvas : canvases) {
    const Transform place = canvas->GetNode().Global();
    List(canvas->GetNode(), {.place = place, .drawn = place}, shown);
  }
  return shown;
}

}  // namespace wrigglet
