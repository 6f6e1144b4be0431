/*
 * Derives the scale from game time alone: at speed 2 and 1.25 seconds, `fract(2.5)` puts it
 * halfway between the two scales.
 */
#include "game/widgets/pumping_animation.h"

#include "engine/world/node.h"
#include "engine/world/world.h"

namespace wrigglet {

void PumpingAnimation::ResetAnimation() const { GetNode().SetLocalScale(1); }

void PumpingAnimation::Update() {
  const auto share = static_cast<float>(glm::fract(GameTime() * speed));
  GetNode().SetLocalScale(glm::mix(minScale, maxScale, share));
}

}  // namespace wrigglet
