#include "engine/store/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

namespace wrigglet {
namespace {

namespace fs = std::filesystem;

fs::path PathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr ? value : "";
}

fs::path Created(fs::path folder) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  return folder;
}

}  // namespace

fs::path DataFolder::DefaultPath(std::string_view game) {
  const fs::path dataHome = PathFromEnvironment("XDG_DATA_HOME");
  if (dataHome.is_absolute()) return dataHome / game;
  return PathFromEnvironment("HOME") / ".local" / "share" / game;
}

// The lock is on the folder itself, so it works on a read-only disk and no crash leaves it behind.
DataFolder::DataFolder(fs::path path)
    : path_(Created(std::move(path))), lock_(path_, O_RDONLY | O_DIRECTORY) {
  if (lock_ && flock(lock_.Descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw FileError(
        fmt::format("another instance of the game is already running on {}", path_.string()));
  }
}

}  // namespace wrigglet
