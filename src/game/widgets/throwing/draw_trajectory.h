// Draws the first part of the arc that a throw would fly, up to whatever it would hit.
#pragma once

#include "core/singleton.h"
#include "engine/base/math.h"

namespace wrigglet {

class LineRenderer;
class Rigidbody;

class DrawTrajectory : public GenericSingletonClass<DrawTrajectory> {
 public:
  Ref<LineRenderer> lineRenderer;
  /// The steps of a whole flight, and how much of it is drawn.
  int lineSegment = 20;
  int showPercentage = 50;

  /// For a `force` that pushes the body for one physics step.
  void UpdateTrajectory(Vec3 force, const Rigidbody& body, Vec3 start) const;
  void HideLine() const;

 private:
  void Start() override { linePointCount = showPercentage * lineSegment / 100; }

  int linePointCount = 0;
};

}  // namespace wrigglet
