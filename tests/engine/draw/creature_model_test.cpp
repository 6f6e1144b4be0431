#include "engine/draw/creature_model.h"

#include <cmath>

#include <gtest/gtest.h>

namespace wrigglet {
namespace {

Mesh Square() {
  Mesh mesh;
  for (const Vec3 corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)}) {
    mesh.vertices.push_back({.position = corner * 0.1F});
  }
  mesh.indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}

bool Holds(const Bounds& box, Vec3 point) {
  constexpr float kSlack = 1e-5F;
  return glm::all(glm::greaterThanEqual(point, box.low - kSlack)) &&
         glm::all(glm::lessThanEqual(point, box.high + kSlack));
}

// A pose between two is drawn as a blend of them, so each vertex of any blend has to lie in the
// box that the pose is given, and a creature that travels far over its clip is given far less
// than the box around the whole clip.
TEST(CreatureModel, ThePosesAPoseLiesBetweenHoldEveryBlendOfThemAndLittleMore) {
  const Motion stride{"stride", [](const Vertex& at, float phase) {
                        return at.position + kForward * (3 * phase) + kUp * std::sin(9 * phase);
                      }};
  const CreatureModel model = BakeCreature(Square(), {stride});
  const std::vector<Vec4> texels = model.TakePoses();
  const std::size_t vertices = model.mesh.vertices.size();
  const auto posed = [&](int pose, std::size_t vertex) {
    return Vec3(texels.at((static_cast<std::size_t>(pose) * vertices + vertex) * 2));
  };
  const CreatureModel::Clip& clip = model.clips.front();
  const float last = static_cast<float>(clip.firstPose + clip.frames);
  for (float pose = 0; pose <= last; pose += 0.37F) {
    const Bounds box = model.ReachAt(pose);
    for (std::size_t vertex = 0; vertex < vertices; ++vertex) {
      const Vec3 point =
          glm::mix(posed(static_cast<int>(pose), vertex),
                   posed(static_cast<int>(std::ceil(pose)), vertex), pose - std::floor(pose));
      EXPECT_TRUE(Holds(box, point)) << "pose " << pose << ", vertex " << vertex;
    }
    EXPECT_TRUE(Holds(model.reach, box.low) && Holds(model.reach, box.high));
  }
  const Bounds midway = model.ReachAt(static_cast<float>(clip.firstPose) + 0.5F * clip.frames);
  EXPECT_LT(midway.Size().z, model.reach.Size().z / 4);
  EXPECT_EQ(model.ReachAt(last + 3).Size(), model.reach.Size()) << "past the last pose, all";
}

}  // namespace
}  // namespace wrigglet
