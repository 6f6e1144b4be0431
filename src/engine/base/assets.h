// The text files under assets/ that the game is made from.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wrigglet {

/// A missing or malformed asset. It ends the program with a message, not just the current step.
class AssetError : public std::runtime_error {
 public:
  /// Reads "file:line: problem"; a `line` of 0 stands for the file as a whole.
  AssetError(std::string_view file, int line, std::string_view problem);
};

/// Where an asset such as "models/animals/cat.model" lies: in `assets` beside the program or, for
/// an installed game, in `../share/wrigglet`.
std::string AssetPath(std::string_view name);

bool AssetExists(std::string_view name);

/// The whole file. Throws `AssetError` if it cannot be read.
std::string ReadAsset(std::string_view name);

/// The sorted names, as `ReadAsset` takes them, of the files in `folder` and below.
std::vector<std::string> ListAssets(std::string_view folder);

}  // namespace wrigglet
