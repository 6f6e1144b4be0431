#include "scenes/backdrop/dressing.h"

#include <algorithm>
#include <cmath>

namespace wrigglet {
namespace {

constexpr int kTriesPerProp = 40;
/// Props are modelled to be seen from the front.
constexpr float kWidestYaw = 40;
/// A prop may lean this share of its radius over the routes, and over its neighbours.
constexpr float kOverhang = 0.25F;
/// Near the camera, anything bigger keeps to the corners.
constexpr float kLargestInForeground = 0.08F;

}  // namespace

void Dresser::Add(const Landmark& landmark) {
  AddLandmark(*parent_, landmark);
  taken_.push_back({landmark.at, landmark.prop.radius * landmark.scale});
}

void Dresser::Add(const Scatter& scatter) {
  for (int index = 0; index < scatter.count; ++index) {
    const float scale = random_.Float(0.8F, 1.25F);
    for (int attempt = 0; attempt < kTriesPerProp; ++attempt) {
      const Vec2 at = SpotInView(random_);
      if (!HasRoomFor({at, scatter.prop.radius * scale})) continue;
      Add(Landmark{scatter.prop, at, scatter.tints[index % scatter.tints.size()], scale,
                   random_.Float(-kWidestYaw, kWidestYaw)});
      break;
    }
  }
}

bool Dresser::HasRoomFor(Footprint footprint) const {
  const float reach = footprint.radius * (1 - kOverhang);
  const bool dwarfsMaggots = footprint.radius > kLargestInForeground && footprint.centre.y < 0 &&
                             std::abs(footprint.centre.x) < kRoutesMax.x - reach;
  const Vec2 nearestOnRoutes = glm::clamp(footprint.centre, kRoutesMin, kRoutesMax);
  return !dwarfsMaggots && glm::distance(footprint.centre, nearestOnRoutes) > reach &&
         !ground_.IsWet(footprint.centre, reach) &&
         std::ranges::none_of(taken_, [&](const Footprint& other) {
           return glm::distance(footprint.centre, other.centre) < reach + other.radius;
         });
}

}  // namespace wrigglet
