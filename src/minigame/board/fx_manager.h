// The bursts and the sound with which a triple clears.
#pragma once

#include <vector>

#include "engine/world/component.h"
#include "engine/world/templates.h"

namespace wrigglet {

class AudioSource;

class FxManager : public Component {
 public:
  Template<Node> cardCollectFxTemplate;
  Ref<AudioSource> cardCollectSound;

  void DisplayCardCollectParticles(const std::vector<Vec3>& positions);
  void PlayCardCollectSound() const;
};

}  // namespace wrigglet
