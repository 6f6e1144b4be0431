#include "engine/store/file_handle.h"

#include <fcntl.h>
#include <unistd.h>

namespace wrigglet {
namespace {

constexpr mode_t kOrdinaryPermissions = 0666;

}  // namespace

// A browser opened from the game must not inherit its files, least of all the data folder's lock.
FileHandle::FileHandle(const std::filesystem::path& path, int flags)
    : descriptor_(open(path.c_str(), flags | O_CLOEXEC, kOrdinaryPermissions)) {}

FileHandle::~FileHandle() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace wrigglet
