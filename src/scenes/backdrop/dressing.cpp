#include "scenes/backdrop/dressing.h"

#include <algorithm>
#include <string>

#include "art/models.h"
#include "engine/draw/mesh_renderer.h"

namespace wrigglet {
namespace {

constexpr int kTriesPerProp = 40;
/// Props are modelled to be seen from the front.
constexpr float kWidestYaw = 40;
constexpr float kPropGloss = 0.6F;
/// A prop may lean this share of its radius over the routes, and over its neighbours.
constexpr float kOverhang = 0.25F;

/// The z of the bottom and top edges of a 9:16 screen, and of a 9:21 one.
constexpr Vec2 kUsualDepths{-1.15F, 1.75F};
constexpr Vec2 kWidestDepths{-1.45F, 2.7F};
/// Half the width that a 9:16 screen shows at `z`; a 3:4 one shows a third more.
float UsualHalfWidth(float z) { return 0.665F + 0.118F * z; }

}  // namespace

void Dresser::Add(const Landmark& landmark) {
  const std::string model(landmark.prop.model);
  Node& node = parent_->AddChild(model, {landmark.at.x, 0, landmark.at.y});
  node.SetLocalEuler({0, landmark.yaw, 0});
  node.SetLocalScale(landmark.scale);
  auto& renderer = node.Add<MeshRenderer>(WholeMesh("scenery/" + model), kBlobShadow);
  renderer.tint = landmark.tint;
  renderer.gloss = kPropGloss;
  taken_.push_back({landmark.at, landmark.prop.radius * landmark.scale});
}

void Dresser::Add(const Scatter& scatter) {
  for (int index = 0; index < scatter.count; ++index) {
    const float scale = random_.Float(0.8F, 1.25F);
    for (int attempt = 0; attempt < kTriesPerProp; ++attempt) {
      const Vec2 at = SpotInView();
      if (!HasRoomFor({at, scatter.prop.radius * scale})) continue;
      Add(Landmark{scatter.prop, at, scatter.tints[index % scatter.tints.size()], scale,
                   random_.Float(-kWidestYaw, kWidestYaw)});
      break;
    }
  }
}

/// Most spots are in view on every screen; the rest fill the taller and the wider ones.
Vec2 Dresser::SpotInView() {
  const bool usual = random_.Float(0, 1) < 0.65F;
  const Vec2 depths = usual ? kUsualDepths : kWidestDepths;
  const float z = random_.Float(depths.x, depths.y);
  const float halfWidth = UsualHalfWidth(z) * (usual || z > kUsualDepths.y ? 1.02F : 1.33F);
  return {random_.Float(-halfWidth, halfWidth), z};
}

bool Dresser::HasRoomFor(Footprint footprint) const {
  const float reach = footprint.radius * (1 - kOverhang);
  const Vec2 nearestOnRoutes = glm::clamp(footprint.centre, kRoutesMin, kRoutesMax);
  return glm::distance(footprint.centre, nearestOnRoutes) > reach &&
         !ground_.IsWet(footprint.centre, reach) &&
         std::ranges::none_of(taken_, [&](const Footprint& other) {
           return glm::distance(footprint.centre, other.centre) < reach + other.radius;
         });
}

}  // namespace wrigglet
