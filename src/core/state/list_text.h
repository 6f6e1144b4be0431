// Lists as the comma-separated texts under which they are stored. The empty text is the empty list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/kinds.h"

namespace wrigglet {

/// Each yields nothing if an item does not parse.
std::optional<std::vector<int>> DataSplitInt(std::string_view text);
std::optional<std::vector<float>> DataSplitFloat(std::string_view text);
std::optional<std::vector<AnimalType>> DataSplitAnimal(std::string_view text);
/// Every item but "0" is true.
std::vector<bool> DataSplitBool(std::string_view text);

std::string ParsedDataInt(const std::vector<int>& list);
std::string ParsedDataFloat(const std::vector<float>& list);
std::string ParsedDataAnimal(const std::vector<AnimalType>& list);
std::string ParsedDataBool(const std::vector<bool>& list);

}  // namespace wrigglet
