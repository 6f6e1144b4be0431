// A flat mark on the ground, such as a maggot's hole or a spreading ripple.
#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/sprite_shape.h"

namespace wrigglet {

/// It lies in its node's x-z plane and grows with the node's scale.
class Decal : public Drawable {
 public:
  SpriteShape shape = SpriteShape::Disc;
  Color color = kWhite;
  float radius = 0.5F;

  void AddTo(DrawList& list) const override;
};

}  // namespace wrigglet
