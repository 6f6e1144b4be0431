// The crow's visits. The very first crow hangs in the air for a few seconds, while a hint teaches
// the player to tap it.
#pragma once

#include "events/birds/bird_handler.h"

namespace wrigglet {

class Image;
class Text;

class CrowHandler final : public BirdHandler {
 public:
  CrowHandler();

  Ref<Node> crowTutorial;
  /// The tutorial's countdown, as a dial and in whole seconds.
  Ref<Image> fill;
  Ref<Text> progressText;

  void GetRandTime() override;

 private:
  void Start() override;
  void Movement() override;
  void OnShooed() override { EndTutorial(); }

  Routine HandleCrowTutorial(Ref<BirdClicker> crow);
  Routine TutorialTimer();
  void EndTutorial();
};

}  // namespace wrigglet
