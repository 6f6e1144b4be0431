// A mesh with its animations worked out in advance, so that a whole crowd costs one draw.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/bounds.h"
#include "engine/draw/mesh.h"

namespace wrigglet {

/// One way in which a creature moves.
struct Motion {
  /// The `Animator` state that shows it.
  std::string name;
  /// Where a vertex is at `phase`, which runs from 0 to 1 over the clip. Normals follow by
  /// themselves. It is called on a worker thread.
  std::function<Vec3(const Vertex& atRest, float phase)> deform;
  /// How many poses are kept; those between are blended.
  int frames = 16;
};

struct CreatureModel {
  struct Clip {
    std::string name;
    int firstPose = 0;
    /// It has one more pose than this, for its very end.
    int frames = 0;
  };

  Mesh mesh;
  std::vector<Clip> clips;
  std::vector<Motion> motions;
  /// Of `TakePoses`: two for each vertex of each pose.
  std::size_t poseTexels = 0;
  /// The box around every pose, which a limb that swings can leave far behind the mesh's.
  Bounds reach;
  /// The box around each pose.
  std::vector<Bounds> poseReach;

  /// The pose, with a fraction toward the next, at `phase` of a clip; at rest if there is none.
  float PoseAt(std::string_view clip, float phase) const;
  /// The box around the two poses that `pose` lies between, which holds any blend of them.
  Bounds ReachAt(float pose) const;

  /// Pose after pose, a position and a normal for each vertex. Pose 0 is the mesh at rest. The
  /// poses of a crowd take megabytes, and once they are uploaded the painter needs them no more;
  /// so the first call hands over the copy that was baked with the model, and any later one bakes
  /// them again.
  std::vector<Vec4> TakePoses() const;
  /// Whether the copy baked with the model is still here.
  bool HoldsPoses() const;

  /// For `TakePoses`; shared, so that the model can be moved.
  struct BakedPoses;
  std::shared_ptr<BakedPoses> baked;
};

CreatureModel BakeCreature(Mesh mesh, const std::vector<Motion>& motions);

}  // namespace wrigglet
