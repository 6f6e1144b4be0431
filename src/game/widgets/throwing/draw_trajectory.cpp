/*
 * Predicts the flight of a body under a given force and stores it as the line's points, ending at
 * the first collider in the way.
 */
#include "game/widgets/throwing/draw_trajectory.h"

#include "engine/draw/line_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace wrigglet {
namespace {

std::optional<RayHit> HitBetween(Vec3 from, Vec3 to) {
  const float distance = glm::distance(from, to);
  // Equal points have no direction, and the division below would be by zero.
  if (distance == 0) return std::nullopt;
  return Raycast({from, (to - from) / distance}, distance);
}

}  // namespace

void DrawTrajectory::UpdateTrajectory(Vec3 force, const Rigidbody& body, Vec3 start) const {
  // The force is taken to act for a single physics step.
  const Vec3 velocity = force / body.mass * Rigidbody::kFixedStep;
  // The time to come back to the starting height: rising at 5 against a gravity of -10 takes 1
  // second. Step `lineSegment` falls on that moment, and later steps continue below it.
  const float flightTime = -2 * velocity.y / Rigidbody::kGravity.y;
  std::vector<Vec3>& linePoints = lineRenderer->points;
  linePoints = {start};
  for (int step = 1; step < linePointCount; ++step) {
    const float time = flightTime * static_cast<float>(step) / static_cast<float>(lineSegment);
    const Vec3 point = start + velocity * time + Rigidbody::kGravity * (time * time / 2);
    const std::optional<RayHit> hit = HitBetween(linePoints.back(), point);
    // Each stretch is tested from the last point, and a hit replaces the computed point so that
    // the line ends on the surface.
    linePoints.push_back(hit ? hit->point : point);
    if (hit) break;
  }
}

void DrawTrajectory::HideLine() const { lineRenderer->points.clear(); }

}  // namespace wrigglet
