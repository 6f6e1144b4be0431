// An open file or folder of the operating system, closed when the handle goes.
#pragma once

#include <filesystem>

namespace wrigglet {

class FileHandle {
 public:
  /// `flags` are those of open(2). On failure the handle is false and `errno` says why.
  FileHandle(const std::filesystem::path& path, int flags);
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle();

  explicit operator bool() const { return descriptor_ >= 0; }
  int Descriptor() const { return descriptor_; }

 private:
  int descriptor_;
};

}  // namespace wrigglet
