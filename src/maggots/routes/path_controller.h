// Holds the curves that maggots and flies follow, as named lists, and the arithmetic of walking
// them. The points of a curve are worked out by `art/curve.h`.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "art/routes.h"
#include "core/singleton.h"
#include "maggots/routes/route.h"

namespace wrigglet {

class PathController : public GenericSingletonClass<PathController> {
 public:
  /// A path whose ends lie `totalDistance` apart takes `roundTime` on a walker's clock.
  float roundTime = 15;
  float totalDistance = 1;

  /// Reads `assets/routes/FILE.routes`, unless it has been read before.
  void Load(std::string_view file);
  /// Takes `lists` in place of that file. Lists already held stay, since walkers refer to them.
  void Adopt(std::string_view file, RouteLists lists);
  /// Loads a route's file, and throws an `AssetError` that names whatever the route misses in it.
  void Prepare(const Route& route);

  /// Empty if no file loaded so far has the list.
  const std::vector<PathPoints>& Paths(std::string_view list) const;
  /// How many route numbers a trip can draw from.
  int RouteCount(const Route& route) const;
  /// The path for a trip with this route number; a choice among several is drawn anew each time.
  const PathPoints& Choose(const PathChoice& choice, int routeNumber) const;
  /// Where a prepared route's maggots come out of the ground and go back in.
  std::vector<Vec3> Holes(const Route& route) const;

  float GetTime(float distance) const { return roundTime * distance / totalDistance; }
  /// The Euler angles of a walker that goes from one point to the other.
  Vec3 GetAngle(Vec3 startPoint, Vec3 endpoint) const;

 private:
  /// Every path that `choice` can come to. Throws if one is missing.
  std::vector<const PathPoints*> Candidates(const Route& route, const PathChoice& choice,
                                            int leastPoints = 0) const;

  RouteLists lists_;
  std::set<std::string, std::less<>> files_;
};

}  // namespace wrigglet
