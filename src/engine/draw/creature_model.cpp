#include "engine/draw/creature_model.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/draw/bounds.h"

namespace wrigglet {
namespace {

/// How far beside a vertex the surface is probed for its new normal, as a share of the model.
constexpr float kProbeShare = 0.002F;

void AddPose(CreatureModel& model, const Motion& motion, float phase, float probe) {
  for (const Vertex& vertex : model.mesh.vertices) {
    const Vec3 position = motion.deform(vertex, phase);
    const auto movedAlong = [&](Vec3 direction) {
      Vertex beside = vertex;
      beside.position += direction * probe;
      return (motion.deform(beside, phase) - position) / probe;
    };
    const Vec3 axis = std::abs(vertex.normal.y) < 0.9F ? kUp : kRight;
    const Vec3 tangent = glm::normalize(glm::cross(axis, vertex.normal));
    const Vec3 normal =
        glm::cross(movedAlong(tangent), movedAlong(glm::cross(vertex.normal, tangent)));
    const float length = glm::length(normal);
    model.poses.emplace_back(position, 1);
    model.poses.emplace_back(length > 0 ? normal / length : vertex.normal, 0);
  }
}

}  // namespace

float CreatureModel::PoseAt(std::string_view clip, float phase) const {
  const auto found = std::ranges::find(clips, clip, &Clip::name);
  if (found == clips.end()) return 0;
  return static_cast<float>(found->firstPose) +
         std::clamp(phase, 0.0F, 1.0F) * static_cast<float>(found->frames);
}

CreatureModel BakeCreature(Mesh mesh, const std::vector<Motion>& motions) {
  CreatureModel model{.mesh = std::move(mesh)};
  for (const Vertex& vertex : model.mesh.vertices) {
    model.poses.emplace_back(vertex.position, 1);
    model.poses.emplace_back(vertex.normal, 0);
  }
  const float probe = Bounds(model.mesh).Radius() * kProbeShare;
  int poses = 1;
  for (const Motion& motion : motions) {
    const int frames = std::max(motion.frames, 1);
    model.clips.push_back({.name = motion.name, .firstPose = poses, .frames = frames});
    for (int frame = 0; frame <= frames; ++frame) {
      AddPose(model, motion, static_cast<float>(frame) / static_cast<float>(frames), probe);
    }
    poses += frames + 1;
  }
  for (std::size_t at = 0; at < model.poses.size(); at += 2) model.reach.Include(model.poses[at]);
  return model;
}

}  // namespace wrigglet
