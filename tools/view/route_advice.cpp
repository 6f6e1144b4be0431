/*
 * Drafts routes over a model and measures those already written. A draft starts from holes in two
 * bowed rows, walks toward a landing spot on the first band until the model is in the way, and
 * arches up from there; the way out starts at that same foot. `Measure` serves both halves: it
 * scores the candidate arches and supplies the numbers for the remarks.
 */
#include "route_advice.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "art/curve.h"
#include "art/models.h"
#include "art/stage.h"

namespace wrigglet {
namespace {

// Both ends are sampled too, so this makes 21 points.
constexpr int kSamples = 20;
constexpr float kDeepestSinking = 0.02F;
constexpr float kHighestFloating = 0.06F;

/// How far a path strays from the ground and the model.
struct Straying {
  float sunk = 0;
  float afloat = 0;
};

Straying Measure(const PathPoints& path, const Shape& body) {
  Straying straying;
  for (int i = 0; i <= kSamples; ++i) {
    const Vec3 point = CurvePoint(static_cast<float>(i) / kSamples, path);
    // The nearer of the model and the ground counts. A point 0.5 up and 0.03 from the body has a
    // gap of 0.03; one 0.01 under the ground, clear of the body, has -0.01 and counts as sunk.
    const float gap = std::min(body.Distance(point), point.y);
    straying.sunk = std::max(straying.sunk, -gap);
    straying.afloat = std::max(straying.afloat, gap);
  }
  return straying;
}

// The highest of the ground, the body and the remains. A miss counts as 0, so 0 means clear
// ground.
float HeightAt(const Model& model, Vec3 point) {
  return std::max({0.0F, model.body.shape.Drop(point, -kUp).value_or(Vec3{0}).y,
                   model.remains.shape.Drop(point, -kUp).value_or(Vec3{0}).y});
}

/// The last clear ground on the way from a hole to `goal`.
Vec3 Foot(const Model& model, Vec3 hole, Vec3 goal) {
  constexpr float kStep = 0.005F;
  constexpr float kRoom = 0.03F;
  const Vec3 heading = glm::normalize(Vec3{goal.x, 0, goal.z} - hole);
  Vec3 foot = hole;
  // Looks 0.03 ahead of the foot, so it stops about that far short of the model. The second
  // condition ends the walk near the goal if nothing stands in the way.
  while (HeightAt(model, foot + heading * kRoom) == 0 && glm::dot(goal - foot, heading) > kRoom) {
    foot += heading * kStep;
  }
  return foot;
}

/// Of a family of arches from `foot` to `top`, the one that best hugs the body.
PathPoints Climb(const Shape& body, Vec3 foot, Vec3 top) {
  // Sinking by 0.01 costs as much as floating by 0.04.
  constexpr float kSinkingPenalty = 4;
  // `along` moves over the ground from foot to top, while `up` is a share of the top's height and
  // may exceed 1: with the top at 0.4, an `up` of 1.3 gives 0.52.
  const auto between = [&](float along, float up) {
    const Vec3 point = glm::mix(foot, top, along);
    return Vec3{point.x, up * top.y, point.z};
  };
  PathPoints best;
  float least = std::numeric_limits<float>::max();
  // Tries all 480 pairs of middle points. On a tie the earlier one stays.
  for (const float firstAlong : {0.0F, 0.1F, 0.25F, 0.45F}) {
    for (const float firstUp : {0.0F, 0.3F, 0.6F, 0.8F, 1.0F, 1.3F}) {
      for (const float secondAlong : {0.15F, 0.3F, 0.5F, 0.7F}) {
        for (const float secondUp : {0.6F, 0.85F, 1.0F, 1.15F, 1.4F}) {
          const PathPoints path{foot, between(firstAlong, firstUp), between(secondAlong, secondUp),
                                top};
          const Straying straying = Measure(path, body);
          const float cost = kSinkingPenalty * straying.sunk + straying.afloat;
          if (cost >= least) continue;
          least = cost;
          best = path;
        }
      }
    }
  }
  return best;
}

/// A gentle S on the ground.
PathPoints Wander(Vec3 from, Vec3 to, float sway) {
  // The cross product is as long as the way itself, so the sway grows with distance. Over a length
  // of 1, a sway of 0.18 bends 0.18 to one side, then 0.09 to the other.
  const Vec3 aside = glm::cross(to - from, kUp) * sway;
  return {from, glm::mix(from, to, 0.35F) + aside, glm::mix(from, to, 0.7F) - aside / 2.0F, to};
}

std::string Line(const PathPoints& path) {
  std::string line;
  for (const Vec3 point : path)
    line += fmt::format("  {:6.3f} {:5.3f} {:6.3f}", point.x, point.y, point.z);
  return line + "\n";
}

bool IsInSight(Vec3 hole) {
  const Vec2 ground{hole.x, hole.z};
  // Clamping leaves a point unchanged only if it lies within the limits, edges included.
  return glm::clamp(ground, kStageClearMin, kStageClearMax) == ground;
}

}  // namespace

std::string SuggestRoutes(std::string_view name, std::string_view prefix, int count) {
  const Model& model = LoadModel(name);
  const std::vector<PiecePlace>& places = PiecePlaces(name);
  Bounds wound;
  // Relies on the places of the first band coming first in the list, and on the model having a
  // band.
  for (int i = 0; i < model.bands.front().count; ++i) {
    wound.Include(places[static_cast<std::size_t>(i)].centre);
  }
  std::string entries;
  std::string climbs;
  std::string exits;
  // The near side takes the odd one: a count of 5 gives 3 near and 2 far.
  const int nearCount = (count + 1) / 2;
  for (int i = 0; i < count; ++i) {
    const bool isNear = i < nearCount;
    const auto onSide = static_cast<float>(isNear ? nearCount : count - nearCount);
    // Spreads the holes of a side evenly between -1 and 1: three lie at -2/3, 0 and 2/3, two at
    // -1/2 and 1/2.
    const float across = (2 * static_cast<float>(i % nearCount) + 1) / onSide - 1;
    const float side = isNear ? -1 : 1;
    // The square pulls the outer holes of both rows toward the middle: a near hole at 2/3 lies at
    // about -0.51 instead of -0.56.
    const float depth = (isNear ? -0.56F : 0.74F) - side * 0.12F * across * across;
    const Vec3 hole{0.5F * across - 0.07F, 0, depth};
    const Vec3 exitHole{0.5F * across + 0.09F, 0, depth + 0.05F};
    Vec3 top = wound.Centre() + wound.HalfSize() * Vec3{0.55F * across, 0, 0.25F * side};
    // The centre of the box need not lie on the surface, so the height is taken from the model.
    top.y = HeightAt(model, top);
    const Vec3 foot = Foot(model, hole, top);
    entries += Line(Wander(hole, foot, 0.18F));
    climbs += Line(Climb(model.body.shape, foot, top));
    exits += Line(Wander(foot, exitHole, 0.18F));
  }
  // The same index in each list belongs to one trip: the entry ends at the foot where the climb
  // and the exit begin.
  return fmt::format("{0}EntryPaths\n{1}\n{0}BodyEntryPaths\n{2}\n{0}ExitPaths\n{3}", prefix,
                     entries, climbs, exits);
}

std::vector<std::string> ReviewRoutes(std::string_view model, const RouteLists& lists) {
  std::vector<std::string> remarks;
  for (const auto& [name, paths] : lists) {
    const bool isExit = name.find("Exit") != std::string::npos;
    for (std::size_t i = 0; i < paths.size(); ++i) {
      const std::string path = fmt::format("{}[{}]", name, i);
      const Straying straying = Measure(paths[i], LoadModel(model).body.shape);
      if (straying.sunk > kDeepestSinking)
        remarks.push_back(fmt::format("{} sinks {:.3f}", path, straying.sunk));
      if (straying.afloat > kHighestFloating) {
        remarks.push_back(fmt::format("{} floats {:.3f}", path, straying.afloat));
      }
      // A way out has its hole at the end, other paths at the start.
      if (!IsInSight(isExit ? paths[i].back() : paths[i].front())) {
        remarks.push_back(path + " has its hole under the HUD or off the screen");
      }
    }
  }
  return remarks;
}

}  // namespace wrigglet
