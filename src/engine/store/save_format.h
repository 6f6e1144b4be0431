// The text of a save: one flat JSON object, in which an int is a JSON integer, a float has a point
// or an exponent, and a text is a string.
#pragma once

#include <filesystem>
#include <string>

#include "engine/store/stored_settings.h"

namespace wrigglet {

/// One key a line, in alphabetical order.
std::string SaveText(const StoredValues& values);

/// Throws `FileError` unless the file holds a JSON object. Values that the store has no type for
/// are left out, with one warning, and so are texts that are not UTF-8.
StoredValues ReadSave(const std::filesystem::path& path);

}  // namespace wrigglet
