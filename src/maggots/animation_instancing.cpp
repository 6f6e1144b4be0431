/*
 * Hands the baked models to whatever needs them and announces, at most once, that crowd drawing
 * has ended.
 */
#include "maggots/animation_instancing.h"

#include <utility>

#include "engine/draw/creature_renderer.h"
#include "engine/world/world.h"

namespace wrigglet {

AnimationInstancing& Instancing() { return World::Current().Service<AnimationInstancing>(); }

void AnimationInstancing::Disable() {
  // The flag falls before the event is raised, so subscribers already read `IsInUse` as false.
  if (std::exchange(inUse_, false)) Disabled.Raise();
}

void TestAnimationInstancing::Awake() {
  for (const Deferred<CreatureModel>& model : Instancing().animationTextures) Add(model);
}

void AssignAnimationInstancingPrototype::Awake() {
  GetNode().Get<CreatureRenderer>()->model = Instancing().maggotAnimationNormalPrototype;
}

}  // namespace wrigglet
