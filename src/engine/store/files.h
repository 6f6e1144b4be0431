// Whole files in and out, with care for what a disk or a stranger's file can do.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wrigglet {

/// A file could not be read or written, or what it holds makes no sense. The message names the file
/// and is fit to show to a person.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Whether anything is at `path`. Never throws.
bool FileExists(const std::filesystem::path& path);

/// Throws `FileError` for anything but a readable regular file of at most a few megabytes.
std::string ReadFile(const std::filesystem::path& path);

/// Whenever the process or the power is cut, `path` holds all of the old text or all of the new.
/// Throws `FileError`.
void ReplaceFile(const std::filesystem::path& path, std::string_view text);

}  // namespace wrigglet
