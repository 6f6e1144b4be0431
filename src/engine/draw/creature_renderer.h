// Draws an animated creature at its node. All that share a model are drawn together.
#pragma once

#include "engine/base/deferred.h"
#include "engine/draw/creature_model.h"
#include "engine/draw/drawable.h"
#include "engine/world/animator.h"

namespace wrigglet {

class CreatureRenderer : public Drawable {
 public:
  Deferred<CreatureModel> model;
  /// Its state names the model's clip, and its progress gives the phase. Without one, or in a state
  /// that the model has no clip for, the creature is at rest.
  Ref<Animator> animator;
  Color tint = kWhite;
  /// See `Solid::contour`.
  float contour = 0;
  Shadow shadow = kBlobShadow;
  /// Without it, this creature costs a draw of its own.
  bool instanced = true;

  void AddTo(DrawList& list) const override;
};

}  // namespace wrigglet
