// Confetti and sparkles over the interface. They play each time their node is shown.
#pragma once

#include <vector>

#include "engine/draw/picture.h"
#include "engine/ui/widget.h"

namespace wrigglet {

/// A particle's path follows from its number and the time alone, so they cost nothing until they
/// are drawn and take nothing from the game's random generator.
class UiParticles : public Widget {
 public:
  int count = 16;
  /// In seconds. Each shrinks away at the end of it.
  float lifetime = 0.8F;
  /// One burst, or else a steady stream.
  bool loop = false;
  /// They start anywhere in a box of this size around the node.
  Vec2 area{0};
  /// Degrees clockwise from straight up, and the width of the fan around that.
  float direction = 0;
  float spread = 360;
  /// The fastest start, in units a second; the slowest is half of it.
  float speed = 700;
  /// How quickly they slow down, a second; above 0.
  float drag = 3;
  float gravity = 600;
  Vec2 size{30, 30};
  /// Whether they flip over as paper does.
  bool flutter = false;
  std::vector<Color> colors{kWhite};
  /// Without a picture they are little boxes.
  Picture picture;

  void Paint(Brush& brush, const Appearance& appearance) const override;

 protected:
  void OnEnable() override;

 private:
  double shownAt_ = 0;
};

}  // namespace wrigglet
