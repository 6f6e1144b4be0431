/*
 * Finds the collider that a ray enters first. Colliders join and leave a list held by the current
 * world as they are enabled and disabled, and `Raycast` tests those on the wanted layers.
 * `Intersect` takes the ray into the node's own space, where the shape sits unturned around the
 * origin. Distances count lengths of the ray's direction, so they mean the same in both spaces and
 * can be compared between colliders.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/world/world.h"

namespace wrigglet {
namespace {

struct ActiveColliders {
  std::vector<Collider*> list;
};

std::vector<Collider*>& Colliders() { return World::Current().Service<ActiveColliders>().list; }

// These give the number of steps from `from` to the near side of a shape around the origin.

std::optional<float> EnterSphere(Vec3 from, Vec3 step, float radius) {
  // From (0, 0, -5) with step (0, 0, 2) and radius 1, the closest point is at 2.5 steps and half
  // the chord takes 0.5, so the ray enters at 2.
  const float closest = -glm::dot(from, step) / glm::dot(step, step);
  const Vec3 nearest = from + step * closest;
  const float halfChordSquared = radius * radius - glm::dot(nearest, nearest);
  if (halfChordSquared < 0) return std::nullopt;
  return closest - std::sqrt(halfChordSquared) / glm::length(step);
}

std::optional<float> EnterBox(Vec3 from, Vec3 step, Vec3 half) {
  float enter = std::numeric_limits<float>::lowest();
  float leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these two faces never crosses them, and dividing by 0 must be avoided: it
    // is either outside for good or not limited by this axis.
    if (step[axis] == 0) {
      if (std::abs(from[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    const float low = (-half[axis] - from[axis]) / step[axis];
    const float high = (half[axis] - from[axis]) / step[axis];
    enter = std::max(enter, std::min(low, high));
    leave = std::min(leave, std::max(low, high));
  }
  // The ray is inside only between the last entry and the first exit of the three axes.
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

std::optional<float> Collider::Intersect(const Ray& ray) const {
  const Transform place = GetNode().Global();
  if (place.scale.x == 0 || place.scale.y == 0 || place.scale.z == 0) return std::nullopt;
  const Vec3 from = place.Unapply(ray.origin) - center;
  // Adding the position cancels the node's offset, which must not shift a direction. The result is
  // not normalized, or the distance would change with the node's scale.
  const Vec3 step = place.Unapply(place.position + ray.direction);
  const auto distance =
      shape == Shape::Sphere ? EnterSphere(from, step, radius) : EnterBox(from, step, size / 2.F);
  // A negative distance means that the ray starts inside the shape or beyond it.
  return distance && *distance >= 0 ? distance : std::nullopt;
}

const std::vector<Collider*>& Collider::Active() { return Colliders(); }

void Collider::OnEnable() { Colliders().push_back(this); }

void Collider::OnDisable() { std::erase(Colliders(), this); }

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  std::optional<RayHit> nearest;
  for (Collider* collider : Colliders()) {
    if ((layers & LayerBit(collider->GetNode().Layer())) == 0) continue;
    const auto distance = collider->Intersect(ray);
    // At equal distances the collider later in the list wins.
    if (distance && *distance <= (nearest ? nearest->distance : maxDistance)) {
      nearest = RayHit{collider, ray.At(*distance), *distance};
    }
  }
  return nearest;
}

}  // namespace wrigglet
