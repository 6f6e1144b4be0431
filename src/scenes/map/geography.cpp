/*
 * Computes the winding trail of the animal map from place numbers, and tests whether things would
 * stand in its way. `PlaceOnMap` is the base of it all: `PointOnTrail` bends a curve between two
 * neighbouring places, and the tests measure their distance from those places and points. No
 * positions are stored, so a change to the constants moves the trail and the tests together.
 */
#include "scenes/map/geography.h"

#include <array>
#include <cmath>

#include "game/level/levels.h"

namespace wrigglet {
namespace {

constexpr float kStride = 2.15F;
/// Between two environments the trail goes this much further.
constexpr float kBorderWidth = 3;
constexpr std::array kSwings{-2.1F, 2.25F, -2.3F, 2.0F, -2.15F, 2.3F};
constexpr float kTrailHalfWidth = 0.4F;

bool TouchesOval(Vec2 offset, Vec2 radii, float radius) {
  return glm::length(offset / (radii + radius)) < 1;
}

}  // namespace

Vec2 PlaceOnMap(int index) {
  if (index < 0) return {index == -1 ? 0.2F : -0.6F, 3.4F * static_cast<float>(index)};
  if (index >= kMapPlaces)
    return {index == kMapPlaces ? 1.2F : -0.4F, PlaceOnMap(index - 1).y + 3.4F};
  return {kSwings.at(index % kSwings.size()),
          kStride * static_cast<float>(index) +
              kBorderWidth * static_cast<float>(EnvironmentOf(index))};
}

Vec2 PointOnTrail(float along) {
  // Rounds down, also before the start: -0.25 becomes place -1 and a share of 0.75, where a plain
  // cast would give place 0 and a negative share.
  const int passed = static_cast<int>(std::floor(along));
  const float share = along - static_cast<float>(passed);
  const Vec2 from = PlaceOnMap(passed);
  const Vec2 to = PlaceOnMap(passed + 1);
  // An S from one clearing to the next.
  const Vec2 shares{(1 - std::cos(kPi * share)) / 2, share + 0.09F * std::sin(2 * kPi * share)};
  return glm::mix(from, to, shares);
}

bool IsOpenGround(Vec2 point, float radius) {
  constexpr int kSteps = 8;
  if (TouchesOval(point - kMeadowPond, kMeadowPondRadii, radius)) return false;
  // Three more places at either end cover the trail on its way off the map; they have no clearing.
  for (int place = -3; place < kMapPlaces + 3; ++place) {
    const Vec2 offset = point - PlaceOnMap(place);
    if (std::abs(offset.y) > kStride + kBorderWidth) continue;
    if (place >= 0 && place < kMapPlaces && TouchesOval(offset, kClearingRadii, radius))
      return false;
    for (int step = 0; step < kSteps; ++step) {
      const float along = static_cast<float>(place) + static_cast<float>(step) / kSteps;
      if (glm::distance(point, PointOnTrail(along)) < kTrailHalfWidth + radius) return false;
    }
  }
  return true;
}

bool TouchesIsland(Vec2 point, float radius) {
  for (int place = 0; place < kMapPlaces; ++place) {
    if (EnvironmentOf(place) == 1 && TouchesOval(point - PlaceOnMap(place), kIslandRadii, radius))
      return true;
  }
  return false;
}

}  // namespace wrigglet
