// Starts the attribution service, and can tell it of the player's milestones.
#pragma once

#include <string_view>

#include "engine/world/component.h"

namespace wrigglet {

class AdjustIntegration : public Component {
 public:
  static void LogLevelCompleteEvent(std::string_view level);
  static void LogTutorialCompletedEvent(int tutorialNumber);
  /// An empty `parameter` means that the event has none.
  static void LogEvent(std::string_view token, std::string_view parameter, std::string_view value);

 private:
  void Start() override;
};

}  // namespace wrigglet
