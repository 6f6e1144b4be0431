// A view of the world from a node, looking along its +z. Screen points are in pixels from the
// bottom left of the play area.
#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/draw/drawable.h"

namespace wrigglet {

struct Ray {
  Vec3 origin{0};
  /// Of length 1.
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A part of the screen, in fractions of it from the bottom left.
struct Viewport {
  Vec2 origin{0};
  Vec2 size{1};

  bool operator==(const Viewport&) const = default;
};

/// `fieldOfView` and `orthographicSize` frame the picture on a 9:16 screen. Any other shape shows
/// all of that and more: a taller one above and below, a wider one at the sides, as the interface
/// grows.
class Camera : public Component {
 public:
  bool orthographic = false;
  /// From top to bottom, in degrees.
  float fieldOfView = 40;
  /// Half the height, in world units.
  float orthographicSize = 1;
  float nearClip = 0.1F;
  float farClip = 100;
  /// Without a background the camera draws over what earlier ones have drawn.
  std::optional<Color> background = Rgb(0x8fd4f5);
  Viewport viewport;
  LayerMask layers = kAllLayers;
  /// Cameras draw from the lowest order to the highest.
  int order = 0;

  /// The first of the active cameras to draw, if there is one.
  static Ref<Camera> Main();

  /// The result's z is the distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Ray ScreenPointToRay(Vec2 screen) const;
  /// From 0 to 1 across the viewport.
  Vec2 ScreenToViewportPoint(Vec2 screen) const;
  bool Covers(Vec2 screen) const;
  bool Sees(int layer) const { return (layers & LayerBit(layer)) != 0; }

  /// From world space to OpenGL's clip space. `widen` stretches the view sideways by that factor,
  /// for a picture wider than the play area whose middle is what the play area shows.
  Mat4 ViewProjection(float widen = 1) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Half the width and height of the view; in perspective, one unit in front of the camera.
  Vec2 HalfExtent() const;
};

}  // namespace wrigglet
