/*
 * Reads and writes whole files through system calls, and reports failures to do so as a
 * `FileError` that names the path. A replacement is written to a draft, flushed, renamed over the
 * target and sealed by flushing the folder. That order matters: renamed before its flush, the file
 * could lose its text in a power cut.
 */
#include "engine/store/files.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/store/file_handle.h"

namespace wrigglet {
namespace {

namespace fs = std::filesystem;

/// Hundreds of times the largest file that the game has a use for.
constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

[[noreturn]] void Fail(const fs::path& path, std::string_view reason) {
  throw FileError(fmt::format("{}: {}", path.string(), reason));
}

// Call it right after the failure, before another call can change `errno`.
[[noreturn]] void FailWithSystemError(const fs::path& path) {
  Fail(path, std::generic_category().message(errno));
}

void WriteDurably(const fs::path& path, std::string_view text) {
  // Without `O_NONBLOCK`, opening a pipe that nobody reads would wait.
  const FileHandle file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK);
  if (!file) FailWithSystemError(path);
  while (!text.empty()) {
    const ssize_t written = write(file.Descriptor(), text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) FailWithSystemError(path);
    // A write may take only part: if 4 of 10 bytes went out, the next round starts at the fifth.
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  if (fsync(file.Descriptor()) != 0) FailWithSystemError(path);
}

/// Makes a rename in `folder` survive a power cut, on the file systems that can.
void SyncFolder(const fs::path& folder) {
  const FileHandle handle(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY);
  // Failure is ignored, as the new text is already in place by then.
  if (handle) fsync(handle.Descriptor());
}

}  // namespace

bool FileExists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

std::string ReadFile(const fs::path& path) {
  // Opening a pipe would otherwise wait for its writer.
  const FileHandle file(path, O_RDONLY | O_NONBLOCK);
  struct stat status {};
  if (!file || fstat(file.Descriptor(), &status) != 0) FailWithSystemError(path);
  if (!S_ISREG(status.st_mode)) Fail(path, "not a regular file");

  std::string text;
  std::array<char, 16384> block{};
  // The limit is checked on what was read, so it holds even for a file that grows meanwhile.
  // Exactly 4 MiB still passes; one byte more fails.
  while (text.size() <= kMaxFileBytes) {
    const ssize_t count = read(file.Descriptor(), block.data(), block.size());
    if (count == 0) return text;
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) FailWithSystemError(path);
    text.append(block.data(), static_cast<std::size_t>(count));
  }
  Fail(path, "too large");
}

void ReplaceFile(const fs::path& path, std::string_view text) {
  // The draft lies in the target's own folder because a rename cannot cross file systems.
  const fs::path draft = fs::path(path) += ".tmp";
  try {
    WriteDurably(draft, text);
    if (rename(draft.c_str(), path.c_str()) != 0) FailWithSystemError(path);
  } catch (const FileError&) {
    // The error's message is already built, so `unlink` cannot spoil it by changing `errno`.
    unlink(draft.c_str());
    throw;
  }
  SyncFolder(path.parent_path());
}

}  // namespace wrigglet
