// Moves a maggot or a fly: along a curve, or straight to a point. Its owner awaits one move after
// another and says how fast they go. The node's parent lies at the origin of the world.
#pragma once

#include <array>
#include <functional>

#include "art/routes.h"
#include "engine/world/node.h"

namespace wrigglet {

/// A path's points in the order in which they are walked.
class Curve {
 public:
  Vec3 Start() const { return points_[0]; }
  Vec3 End() const { return points_[count_ - 1]; }
  /// From `Start` at 0 to `End` at 1.
  Vec3 At(float share) const;

 private:
  friend Curve MoveVar(const PathPoints& path);
  friend Curve MoveRevVar(const PathPoints& path);

  std::array<Vec3, 5> points_{};
  std::size_t count_ = 0;
};

/// From the path's first point to its last.
Curve MoveVar(const PathPoints& path);
/// From its last point to its first.
Curve MoveRevVar(const PathPoints& path);

/// Whether the offline panel or the card game holds every creature where it is.
bool CreaturesWait();

class Walker : public Component {
 public:
  /// How fast the clock of a move runs: the owner's speed with its boosts. Asked every frame.
  std::function<float()> rate;

  /// Puts the walker at the start of a curve, looking along it.
  void PlaceOn(const Curve& curve);
  /// The body swings round to its new bearing over the first moments of the next move.
  void Face(Vec3 point);
  /// Faces the start of a curve or, standing there already, looks along it.
  void FaceStartOf(const Curve& curve);
  /// Pitch in degrees; negative lifts the nose.
  void Tilt(float degrees) { pitch_ = degrees; }
  /// Lies flat where it stands.
  void Level();

  /// Walks a curve. A walker that stands off its start closes the gap on the way.
  Routine MoveToNext(Curve curve);
  /// Faces `target` and runs to it, in `targetTime` divided by the rate. It covers one unit in that
  /// time, so it waits at a nearer target, and it hurries to a farther one.
  Routine MoveToTarget(Vec3 target, float targetTime);
  /// Faces `target` and gets there in a fixed time, slowing down, whatever its rate.
  Routine Stroll(Vec3 target, Seconds duration);
  /// One frame of a move that the owner paces itself.
  void StepTo(Vec3 position);

 private:
  float yaw_ = 0;
  float pitch_ = 0;
};

}  // namespace wrigglet
