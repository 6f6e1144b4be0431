// Maggots are drawn as a crowd: all of a kind in one go, from poses that were baked beforehand.
#pragma once

#include <vector>

#include "engine/draw/creature_model.h"
#include "engine/draw/preload.h"
#include "engine/world/event.h"

namespace wrigglet {

/// A service of the world. The game scene gives it the models.
class AnimationInstancing {
 public:
  /// Every baked maggot model, and among them the normal maggot's.
  std::vector<Deferred<CreatureModel>> animationTextures;
  Deferred<CreatureModel> maggotAnimationNormalPrototype;

  /// Raised by `Disable`, once.
  Event<> Disabled;

  bool IsInUse() const { return inUse_; }
  /// From now on each maggot is drawn by itself. The game never needs this on OpenGL ES 3.
  void Disable();

 private:
  bool inUse_ = true;
};

/// The current world's.
AnimationInstancing& Instancing();

/// Has the models baked ahead of the first maggot that needs them.
class TestAnimationInstancing : public Preload {
  void Awake() override;
};

/// Gives the `CreatureRenderer` on its node the body of a normal maggot.
class AssignAnimationInstancingPrototype : public Component {
  void Awake() override;
};

}  // namespace wrigglet
