/*
 * Works out each rectangle's size and anchor point from its parent's size. A change enters at
 * `SetPlace` or `SetSize`, and `Fit` and `FitChildren` carry it down the tree, so a child is
 * fitted to a size already up to date.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/world/node.h"

namespace wrigglet {

void RectTransform::SetPlace(const Place& place) {
  place_ = place;
  Fit(ParentSize());
  // Comes after `Fit`, which keeps the old offset from the anchor.
  SetAnchoredPosition(place.at);
}

void RectTransform::SetSize(Vec2 size) {
  place_.size = size;
  place_.stretch = Vec2(0);
  Fit(ParentSize());
}

Vec2 RectTransform::AnchoredPosition() const {
  return Vec2(GetNode().LocalPosition()) - anchorPoint_;
}

void RectTransform::SetAnchoredPosition(Vec2 at) { GetNode().SetLocalPosition(ToLocal(at)); }

void RectTransform::Fit(Vec2 parentSize) {
  // Read before the anchor moves: with the anchor at the right, an offset of -90 and a parent
  // widened from 200 to 400, the node goes from 10 to 110.
  const Vec2 at = AnchoredPosition();
  anchorPoint_ = place_.anchor * parentSize;
  SetAnchoredPosition(at);
  size_ = place_.size + place_.stretch * parentSize;
  FitChildren(GetNode(), size_);
}

void RectTransform::FitChildren(Node& parent, Vec2 parentSize) {
  for (const auto& child : parent.Children()) {
    if (const auto rect = child->Get<RectTransform>()) {
      rect->Fit(parentSize);
    } else {
      FitChildren(*child, parentSize);
    }
  }
}

Vec2 RectTransform::ParentSize() const {
  for (const Node* above = GetNode().Parent(); above != nullptr; above = above->Parent()) {
    if (const auto rect = above->Get<RectTransform>()) return rect->size_;
  }
  return Canvas::Size();
}

Node& AddRect(Node& parent, std::string name, const Place& place) {
  Node& node = parent.AddChild(std::move(name));
  node.Add<RectTransform>().SetPlace(place);
  return node;
}

}  // namespace wrigglet
