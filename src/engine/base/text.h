// Numbers and lists in saves, remote values, assets and scripts, whatever the player's locale.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace wrigglet {

/// Without the blanks around it.
std::string_view Trimmed(std::string_view text);

/// The pieces between separators. Empty pieces stay, so an empty text is one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Each takes a whole text, blanks around it aside, and yields only finite numbers that fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// "True" or "False" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace wrigglet
