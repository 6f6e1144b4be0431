// Makes its node throb to catch the eye: it grows steadily, drops back at once, and grows again.
#pragma once

#include "engine/world/component.h"

namespace wrigglet {

class PumpingAnimation : public Component {
 public:
  /// Throbs a second.
  float speed = 1;
  float minScale = 1;
  float maxScale = 1.1F;

  void ResetAnimation() const;

 private:
  void Awake() override { ResetAnimation(); }
  void Update() override;
};

}  // namespace wrigglet
