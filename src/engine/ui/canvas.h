// The root of an interface, which covers the screen. Canvas space has its origin at the screen's
// centre and y up, and is 1080 by 1920 units, grown in one direction to the screen's shape. Nodes
// are drawn in tree order: children over their parent, later siblings over earlier ones.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace wrigglet {

class Camera;

class Canvas : public Widget {
 public:
  static constexpr Vec2 kLeastSize{1080, 1920};

  /// A higher canvas is drawn over a lower one, even one that it lies inside.
  int order = 0;

  static Vec2 Size();
  static float PixelsPerUnit();
  /// Screen points are in pixels from the bottom left.
  static Vec3 FromScreen(Vec2 screen);
  static Vec2 ToScreen(Vec3 canvasPoint);
  /// Where `camera` shows a point of the world.
  static Vec3 FromWorld(const Camera& camera, Vec3 world);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

/// A new child with a `Canvas` and a rectangle as large as the screen.
Node& AddCanvas(Node& parent, std::string name, int order = 0);

struct ShownWidget {
  Widget* widget;
  Appearance appearance;
};

/// Every widget that counts, from the bottom of the interface to its top.
std::vector<ShownWidget> ListShownWidgets();

}  // namespace wrigglet
