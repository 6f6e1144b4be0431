// Keeps the key-value store on disk, so that neither a crash nor a bad disk costs the player more
// than the last moment of play.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <optional>

#include "engine/store/stored_settings.h"

namespace wrigglet {

class SaveFile {
 public:
  using Clock = std::chrono::steady_clock;

  /// Fills `store`, which must outlive this, from the file at `path`. A damaged file is set aside
  /// under another name, and the backup beside it is used or else a new game starts.
  SaveFile(std::filesystem::path path, StoredSettings& store);
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  /// Call between frames, when no purchase is half made. Twice a second at most, if anything has
  /// changed, it hands a snapshot to another thread to write. It never waits for the disk.
  void Poll(Clock::time_point now = Clock::now());

  /// Call at pause and at quit: returns once the store is on disk, or writing it has failed.
  void Flush();

 private:
  void Load();
  std::optional<StoredValues> ReadOrSetAside(const std::filesystem::path& path,
                                             std::string& complaint);
  bool HasWork() const;
  void StartWriting();
  void FinishWriting();

  std::filesystem::path path_;
  std::filesystem::path backupPath_;
  StoredSettings& store_;

  /// The store's revision that the file holds; none when the file is missing or damaged.
  std::optional<std::uint64_t> savedRevision_;
  bool backupDue_ = true;
  /// The damaged file could not be moved yet, and nothing may be written until it has been.
  bool damagedFileInPlace_ = false;
  bool failing_ = false;
  Clock::time_point nextWrite_;
  Clock::time_point nextBackup_;

  std::uint64_t revisionBeingWritten_ = 0;
  std::future<void> writing_;
};

}  // namespace wrigglet
