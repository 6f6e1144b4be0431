/*
 * Bakes a mesh and its motions into one run of texels, the rest pose first and then the poses of
 * each clip. `BakeCreature` numbers the clips in the order in which `BakePoses` writes them, so
 * the two must change together. `PoseAt` turns a clip and phase into a fractional pose number,
 * which `ReachAt` turns into a box. The baked texels sit behind a mutex and are handed over once.
 */
#include "engine/draw/creature_model.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

#include "engine/draw/bounds.h"

namespace wrigglet {
namespace {

/// How far beside a vertex the surface is probed for its new normal, as a share of the model.
constexpr float kProbeShare = 0.002F;

void AddPose(std::vector<Vec4>& poses, const Mesh& mesh, const Motion& motion, float phase,
             float probe) {
  for (const Vertex& vertex : mesh.vertices) {
    const Vec3 position = motion.deform(vertex, phase);
    const auto movedAlong = [&](Vec3 direction) {
      Vertex beside = vertex;
      beside.position += direction * probe;
      return (motion.deform(beside, phase) - position) / probe;
    };
    // A normal close to vertical would be nearly parallel to `kUp` and give a cross product near
    // zero, so `kRight` steps in.
    const Vec3 axis = std::abs(vertex.normal.y) < 0.9F ? kUp : kRight;
    const Vec3 tangent = glm::normalize(glm::cross(axis, vertex.normal));
    // The order matters: for an undeformed surface, tangent × (normal × tangent) is the normal
    // itself, not its opposite.
    const Vec3 normal =
        glm::cross(movedAlong(tangent), movedAlong(glm::cross(vertex.normal, tangent)));
    const float length = glm::length(normal);
    poses.emplace_back(position, 1);
    // Where the deformation flattens the surface to a line or point, there is no direction to
    // normalize, and the normal at rest stands in.
    poses.emplace_back(length > 0 ? normal / length : vertex.normal, 0);
  }
}

int FramesOf(const Motion& motion) { return std::max(motion.frames, 1); }

std::size_t TexelsOf(const Mesh& mesh, const std::vector<Motion>& motions) {
  std::size_t poses = 1;
  for (const Motion& motion : motions) poses += FramesOf(motion) + 1;
  // Two texels a vertex: 100 vertices with one motion of 16 frames take 2 * 100 * (1 + 17) = 3600.
  return 2 * mesh.vertices.size() * poses;
}

std::vector<Vec4> BakePoses(const Mesh& mesh, const std::vector<Motion>& motions) {
  std::vector<Vec4> poses;
  poses.reserve(TexelsOf(mesh, motions));
  for (const Vertex& vertex : mesh.vertices) {
    poses.emplace_back(vertex.position, 1);
    poses.emplace_back(vertex.normal, 0);
  }
  const float probe = Bounds(mesh).Radius() * kProbeShare;
  for (const Motion& motion : motions) {
    const int frames = FramesOf(motion);
    // The end is included, so 16 frames give 17 poses, at phases 0, 1/16 and on to 1.
    for (int frame = 0; frame <= frames; ++frame) {
      AddPose(poses, mesh, motion, static_cast<float>(frame) / static_cast<float>(frames), probe);
    }
  }
  return poses;
}

}  // namespace

struct CreatureModel::BakedPoses {
  std::mutex mutex;
  std::vector<Vec4> texels;
  bool taken = false;
};

float CreatureModel::PoseAt(std::string_view clip, float phase) const {
  const auto found = std::ranges::find(clips, clip, &Clip::name);
  if (found == clips.end()) return 0;
  // With two clips of 16 frames, the second starts at pose 18, and phase 0.5 gives 18 + 8 = 26.
  return static_cast<float>(found->firstPose) +
         std::clamp(phase, 0.0F, 1.0F) * static_cast<float>(found->frames);
}

Bounds CreatureModel::ReachAt(float pose) const {
  const float first = std::floor(pose);
  // The negated test also catches NaN. The very last pose has no next one, so it too gets the box
  // around everything.
  if (!(first >= 0) || first + 1 >= static_cast<float>(poseReach.size())) return reach;
  const auto at = static_cast<std::size_t>(first);
  Bounds both = poseReach[at];
  both.Include(poseReach[at + 1]);
  return both;
}

std::vector<Vec4> CreatureModel::TakePoses() const {
  {
    const std::scoped_lock lock(baked->mutex);
    if (!std::exchange(baked->taken, true)) return std::exchange(baked->texels, {});
  }
  // Baking again happens outside the lock, so it holds up no other caller.
  return BakePoses(mesh, motions);
}

bool CreatureModel::HoldsPoses() const {
  const std::scoped_lock lock(baked->mutex);
  return !baked->taken;
}

CreatureModel BakeCreature(Mesh mesh, const std::vector<Motion>& motions) {
  CreatureModel model{.mesh = std::move(mesh),
                      .motions = motions,
                      .baked = std::make_shared<CreatureModel::BakedPoses>()};
  int poses = 1;
  for (const Motion& motion : motions) {
    const int frames = FramesOf(motion);
    model.clips.push_back({.name = motion.name, .firstPose = poses, .frames = frames});
    poses += frames + 1;
  }
  // `mesh` has been moved from by now, so only `model.mesh` has the vertices.
  model.baked->texels = BakePoses(model.mesh, motions);
  model.poseTexels = model.baked->texels.size();
  const std::size_t texelsAPose = model.mesh.vertices.size() * 2;
  model.poseReach.resize(texelsAPose == 0 ? 0 : model.poseTexels / texelsAPose);
  // Steps of 2 visit the positions and skip the normals. With 100 vertices a pose has 200 texels,
  // so texel 200 opens pose 1.
  for (std::size_t at = 0; at < model.poseTexels; at += 2) {
    model.reach.Include(model.baked->texels[at]);
    model.poseReach[at / texelsAPose].Include(model.baked->texels[at]);
  }
  return model;
}

}  // namespace wrigglet
