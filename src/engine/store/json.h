// Reads JSON that anybody may have written. Include <nlohmann/json.hpp> to use the result.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/store/files.h"

namespace wrigglet {

/// Parses `text`, which must be one JSON object. Bad syntax and absurdly deep nesting throw a
/// `FileError` that names `source` and the place, and never quotes the text. A number too large for
/// a double spoils only itself: it comes back as a string. Text that is not UTF-8 spoils only the
/// member of the object that holds it, in its key or anywhere in its value: the member is left out,
/// with one warning that names its key.
nlohmann::json ParseJsonObject(std::string_view text, std::string_view source);

/// `ParseJsonObject` of a file; one that cannot be read throws `FileError` too.
nlohmann::json ReadJsonObject(const std::filesystem::path& path);

/// Compact JSON text. Bytes that are not UTF-8 become replacement characters.
std::string JsonText(const nlohmann::json& value);

}  // namespace wrigglet
