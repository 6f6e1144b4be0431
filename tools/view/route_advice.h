// Help with laying routes over a model: a first draft of them, and what is wrong with those
// written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art/routes.h"

namespace wrigglet {

/// The text of a route file: `count` trips to the first band of pieces, those of the near side
/// first.
std::string SuggestRoutes(std::string_view model, std::string_view prefix, int count);

/// A line for each path that sinks into the model, floats above it, or has its hole out of sight.
std::vector<std::string> ReviewRoutes(std::string_view model, const RouteLists& lists);

}  // namespace wrigglet
