// Names of C++ types as a person would write them, for messages and node names.
#pragma once

#include <string>
#include <typeinfo>

namespace wrigglet {

/// With its namespaces: "wrigglet::Node".
std::string TypeName(const std::type_info& type);

}  // namespace wrigglet
