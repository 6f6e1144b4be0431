// The model of an adult fly. It is drawn in three layers, so that every look can have three colours
// of its own and a swarm still costs three draws.
#pragma once

#include "engine/draw/creature_renderer.h"
#include "events/flies/fly_looks.h"

namespace wrigglet {

struct FlyMesh {
  Ref<CreatureRenderer> body, trim, wings;

  void Wear(const FlyTexture& texture) const {
    constexpr float kWingOpacity = 0.86F;
    body->tint = texture.body;
    trim->tint = texture.trim;
    wings->tint = {Vec3(texture.wings), kWingOpacity};
  }
};

}  // namespace wrigglet
