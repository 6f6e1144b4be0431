// The solid shape of a thing in the world, for taps and other rays to hit.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/draw/camera.h"
#include "engine/world/component.h"
#include "engine/world/event.h"

namespace wrigglet {

/// It counts while it is enabled and its node is active, and turns and scales with the node.
class Collider : public Component {
 public:
  enum class Shape { Sphere, Box };

  Shape shape = Shape::Sphere;
  Vec3 center{0};
  float radius = 0.5F;  ///< Of a sphere.
  Vec3 size{1};         ///< Of a box.

  /// A pointer went down on it, with no control in the way.
  Event<> onPress;

  /// How far along the ray it is entered; nothing for a miss or a ray that starts inside.
  std::optional<float> Intersect(const Ray& ray) const;

  static const std::vector<Collider*>& Active();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

struct RayHit {
  Ref<Collider> collider;
  Vec3 point{0};
  float distance = 0;
};

/// The nearest collider on the ray.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::max(),
                              LayerMask layers = kAllLayers);

}  // namespace wrigglet
