/*
 * Turns a landmark record into a child node that shows a scenery model, with the flat (x, z) spot
 * laid out at height zero and the yaw about the vertical axis.
 */
#include "scenes/backdrop/props.h"

#include <string>

#include "art/models.h"
#include "engine/draw/mesh_renderer.h"

namespace wrigglet {

void AddLandmark(Node& parent, const Landmark& landmark) {
  constexpr float kPropGloss = 0.6F;
  const std::string model(landmark.prop.model);
  Node& node = parent.AddChild(model, {landmark.at.x, 0, landmark.at.y});
  node.SetLocalEuler({0, landmark.yaw, 0});
  node.SetLocalScale(landmark.scale);
  auto& renderer = node.Add<MeshRenderer>(WholeMesh("scenery/" + model), landmark.prop.shadow);
  renderer.tint = landmark.tint;
  renderer.gloss = kPropGloss;
}

}  // namespace wrigglet
