// The rectangle of a node of the interface. It is centred on the node, whose position, rotation and
// scale are set and tweened like any other's.
#pragma once

#include <string>

#include "engine/ui/widget.h"

namespace wrigglet {

/// Points of a rectangle, in fractions of it from its centre.
struct Anchor {
  static constexpr Vec2 kCenter{0, 0};
  static constexpr Vec2 kTop{0, 0.5F};
  static constexpr Vec2 kBottom{0, -0.5F};
  static constexpr Vec2 kLeft{-0.5F, 0};
  static constexpr Vec2 kRight{0.5F, 0};
  static constexpr Vec2 kTopLeft{-0.5F, 0.5F};
  static constexpr Vec2 kTopRight{0.5F, 0.5F};
  static constexpr Vec2 kBottomLeft{-0.5F, -0.5F};
  static constexpr Vec2 kBottomRight{0.5F, -0.5F};
};

/// `{{-90, -90}, {130, 130}, Anchor::kTopRight}` is a square near the parent's top right corner.
struct Place {
  Vec2 at{0};  ///< The rectangle's centre, from the anchor.
  Vec2 size{0};
  Vec2 anchor = Anchor::kCenter;
  Vec2 stretch{0};  ///< The share of the parent's size that is added to `size`.
};

/// The parent's rectangle, less a margin all round.
constexpr Place Inset(float margin) { return {.size{-2 * margin, -2 * margin}, .stretch{1, 1}}; }
inline constexpr Place kWholeParent = Inset(0);

/// Its parent is the nearest rectangle above it: a node without one passes its own parent's on.
/// When the parent changes size, the node moves along with its anchor.
class RectTransform : public Widget {
 public:
  void SetPlace(const Place& place);

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);

  /// The node's local position, measured from the anchor.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 at);
  /// The local position that an anchored one stands for, to tween to.
  Vec3 ToLocal(Vec2 anchored) const { return {anchorPoint_ + anchored, 0}; }

  void Affect(Appearance& appearance) const override { appearance.size = size_; }

 private:
  static void FitChildren(Node& parent, Vec2 parentSize);
  void Fit(Vec2 parentSize);
  Vec2 ParentSize() const;

  Place place_;
  Vec2 anchorPoint_{0};
  Vec2 size_{0};
};

/// A new child with a `RectTransform`.
Node& AddRect(Node& parent, std::string name, const Place& place = kWholeParent);

}  // namespace wrigglet
