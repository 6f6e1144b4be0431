// The clocks that pace the game's offers. They run only while a level is being played and nothing
// covers it.
#pragma once

#include "engine/world/component.h"

namespace wrigglet {

class OfferTimers : public Component {
 public:
  /// A reward has been given, so the next pop-up is a full wait away.
  static void RestartPacing();
  /// Starts the waits for the pop-up, the dance, fever mode and the bubble over.
  static void ResetTimer();

 private:
  void Update() override;
};

}  // namespace wrigglet
