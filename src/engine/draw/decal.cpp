#include "engine/draw/decal.h"

#include "engine/draw/draw_list.h"
#include "engine/world/node.h"

namespace wrigglet {
namespace {

/// Keeps a decal from flickering in the ground that it lies on.
constexpr float kLift = 0.002F;

}  // namespace

void Decal::AddTo(DrawList& list) const {
  const Transform placement = GetNode().Global();
  const Vec3 reach = placement.scale * radius;
  list.PassOf(GetNode().Layer())
      .decals.push_back({.shape = shape,
                         .color = color,
                         .centre = placement.position + placement.rotation * kUp * kLift,
                         .right = placement.rotation * kRight * reach.x,
                         .up = placement.rotation * kForward * reach.z});
}

}  // namespace wrigglet
