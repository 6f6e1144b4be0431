// The folder that holds one player's save, log and optional settings.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/store/file_handle.h"
#include "engine/store/files.h"

namespace wrigglet {

/// Where a world finds its data folder; the path is empty if it runs without one.
struct PersistentData {
  std::filesystem::path path;
};

/// Keeps other instances of the game out of the folder for as long as it lives.
class DataFolder {
 public:
  /// `$XDG_DATA_HOME/<game>`, or that variable's usual value under the home folder.
  static std::filesystem::path DefaultPath(std::string_view game);

  /// Creates the folder if need be. Throws `FileError` if another instance is using it. A folder
  /// that cannot be made or written is no error: the game plays on, and saving warns.
  explicit DataFolder(std::filesystem::path path);

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path File(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
  FileHandle lock_;
};

}  // namespace wrigglet
