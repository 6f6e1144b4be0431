// The paths that maggots and flies follow, as named lists read from `assets/routes/*.routes`.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace wrigglet {

/// The three to five control points of a curve, in walking order.
using PathPoints = std::vector<Vec3>;

/// Lists by name, such as "catEntryPaths". None is empty; a single path is a list of one.
using RouteLists = std::map<std::string, std::vector<PathPoints>, std::less<>>;

/// Throws an `AssetError` that names `file` and the line at fault.
RouteLists ParseRoutes(std::string_view text, const std::string& file);

/// The lists of one file: "cat" reads `assets/routes/cat.routes`.
RouteLists LoadRoutes(std::string_view name);

}  // namespace wrigglet
