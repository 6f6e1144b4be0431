// Binds a button to one of the `UIController`'s handlers: `Calls(&UIController::PressSettings)`.
#pragma once

#include <functional>

#include "game/ui_controller.h"

namespace wrigglet {

inline std::function<void()> Calls(void (UIController::*handler)()) {
  return [handler] { (UIController::Instance().*handler)(); };
}

}  // namespace wrigglet
