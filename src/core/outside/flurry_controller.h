// Reports the player's level to the usage-analytics service.
#pragma once

#include <string_view>

#include "core/singleton.h"

namespace wrigglet {

class FlurryController : public Singleton<FlurryController> {
 public:
  /// An empty `parName` means that the event has no parameter.
  void LogEvent(std::string_view title, std::string_view parName = {},
                std::string_view parVal = {});

 private:
  void Start() override;
};

}  // namespace wrigglet
