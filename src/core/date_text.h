// Dates as saves keep them, in one form whatever the player's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/time.h"

namespace wrigglet {

/// "01/15/2030 12:00:00". Times outside the years 1 to 9999 are written as the nearest inside.
std::string DateTimeText(LocalTime time);
/// "01/15/2030".
std::string DateText(LocalTime time);

/// Reads either form; yields nothing for anything else, or for a day that does not exist.
std::optional<LocalTime> ParseDateTime(std::string_view text);

}  // namespace wrigglet
