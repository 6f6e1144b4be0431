// An exception ends one step, not the game.
#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include "engine/base/assets.h"

namespace wrigglet {

/// Logs the warning "message ==> tag" and counts it in `World::CaughtCount`.
void ReportCaught(const std::exception& error, std::string_view tag);

/// Notes a broken asset, which the world's `Step` throws once the frame is over.
void ReportFatal(std::exception_ptr error);

/// Runs `step` and reports what it throws. Returns whether it ran to its end.
template <class Step>
bool Guard(std::string_view tag, Step&& step) {
  try {
    std::forward<Step>(step)();
    return true;
  } catch (const AssetError&) {
    ReportFatal(std::current_exception());
  } catch (const std::exception& error) {
    ReportCaught(error, tag);
  }
  return false;
}

}  // namespace wrigglet
