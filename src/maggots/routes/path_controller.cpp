/*
 * Keeps every loaded path under its list's name and picks paths for trips. `Prepare` belongs
 * before `Choose` and `Holes`: it loads the route's file and runs the route's picks through
 * `Candidates`, which throws on a missing or too short path. Lists are added but never removed, so
 * references to their paths can be kept.
 */
#include "maggots/routes/path_controller.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/base/assets.h"

namespace wrigglet {
namespace {

/// Degrees by which a walker's heading is off its line of travel.
constexpr float kHeadingOffset = -10;
/// Holes nearer than this are one.
constexpr float kSameHole = 0.05F;

template <class... Args>
[[noreturn]] void Refuse(const Route& route, fmt::format_string<Args...> problem, Args&&... args) {
  throw AssetError(fmt::format("routes/{}.routes", route.name), 0,
                   fmt::format(problem, std::forward<Args>(args)...));
}

}  // namespace

void PathController::Load(std::string_view file) {
  // The name is noted in `Adopt`, after the reading, so a file whose reading throws can be tried
  // again.
  if (!files_.contains(file)) Adopt(file, LoadRoutes(file));
}

void PathController::Adopt(std::string_view file, RouteLists lists) {
  files_.emplace(file);
  // If two files use the same list name, the first one loaded wins; the other is dropped with
  // `lists`.
  lists_.merge(lists);
}

void PathController::Prepare(const Route& route) {
  Load(route.name);
  Candidates(route, route.entry);
  Candidates(route, route.exit);
  for (const RouteLimit& limit : route.limits) {
    // Checking the last item covers those before it: a limit of 0 to 1 needs two entry paths.
    if (limit.routes) Candidates(route, Item(route.entry.On(0).list, limit.routes->last));
  }
  for (const Band& band : route.bands) {
    if (band.entry) Candidates(route, *band.entry);
    if (band.arm) Candidates(route, *band.arm);
    for (const Climb& climb : band.climbs) Candidates(route, climb.path, climb.leastPoints);
  }
}

const std::vector<PathPoints>& PathController::Paths(std::string_view list) const {
  // Static, since the caller gets a reference that must outlive the call.
  static const std::vector<PathPoints> kNone;
  const auto found = lists_.find(list);
  return found == lists_.end() ? kNone : found->second;
}

int PathController::RouteCount(const Route& route) const {
  return route.twoSided ? 2 : static_cast<int>(Paths(route.entry.On(0).list).size());
}

const PathPoints& PathController::Choose(const PathChoice& choice, int routeNumber) const {
  const PathPick& pick = choice.On(routeNumber);
  // `at` throws for an index that the list lacks, as with a list that was never loaded.
  return Paths(pick.list).at(pick.items ? Rng().Int(pick.items->first, pick.items->last)
                                        : routeNumber);
}

std::vector<Vec3> PathController::Holes(const Route& route) const {
  std::vector<Vec3> holes;
  const auto add = [&holes](Vec3 place) {
    // Places 0.03 apart count as one hole, at the spot found first; places 0.06 apart stay two.
    const auto isHere = [place](Vec3 hole) { return glm::distance(hole, place) < kSameHole; };
    if (std::ranges::none_of(holes, isHere)) holes.push_back(place);
  };
  for (const PathPoints* path : Candidates(route, route.entry)) add(path->front());
  for (const PathPoints* path : Candidates(route, route.exit)) add(path->back());
  return holes;
}

Vec3 PathController::GetAngle(Vec3 startPoint, Vec3 endpoint) const {
  const Vec3 step = endpoint - startPoint;
  const Vec3 own = GetNode().LocalEuler();
  // A step along +x gives 90 - 10 = 80 degrees, one along +z gives -10. Pitch and roll stay the
  // node's own.
  return {own.x, glm::degrees(std::atan2(step.x, step.z)) + kHeadingOffset, own.z};
}

std::vector<const PathPoints*> PathController::Candidates(const Route& route,
                                                          const PathChoice& choice,
                                                          int leastPoints) const {
  std::vector<const PathPoints*> candidates;
  // A missing entry list gives a count of 0; one pass is still made so that it is refused below,
  // not taken as having no candidates.
  for (int number = 0; number < std::max(RouteCount(route), 1); ++number) {
    const PathPick& pick = choice.On(number);
    const IndexRange items = pick.items.value_or(IndexRange{number, number});
    const std::vector<PathPoints>& paths = Paths(pick.list);
    if (std::ssize(paths) <= items.last) {
      Refuse(route, "{} lacks path {}, counting from 0", pick.list, items.last);
    }
    for (int item = items.first; item <= items.last; ++item) {
      if (std::ssize(paths[item]) < leastPoints) {
        Refuse(route, "path {} of {} needs {} points", item, pick.list, leastPoints);
      }
      // A fixed pick is added once per route number, so callers must expect repeats.
      candidates.push_back(&paths[item]);
    }
  }
  return candidates;
}

}  // namespace wrigglet
