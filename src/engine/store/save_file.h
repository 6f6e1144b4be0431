// Keeps the key-value store on disk, so that neither a crash nor a bad disk costs the player more
// than the last moment of play.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <vector>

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
  /// Whether the file was good. If it is there but damaged, `complaints` says so.
  bool TryLoad(const std::filesystem::path& path, std::string& complaints);
  bool SaveDue() const { return savedRevision_ != store_.Revision(); }
  void StartWriting(bool withBackup);
  /// Waits for the write under way, if there is one.
  void FinishWriting();
  void ReportFailure(std::string_view reason);

  std::filesystem::path path_;
  std::filesystem::path backupPath_;
  StoredSettings& store_;

  /// The store's revision that the file holds; none when the file is missing or damaged.
  std::optional<std::uint64_t> savedRevision_;
  std::optional<std::uint64_t> backedUpRevision_;
  /// Damaged files that could not be moved yet. Nothing is written until they have been.
  std::vector<std::filesystem::path> toSetAside_;
  bool failing_ = false;
  Clock::time_point nextWrite_;
  Clock::time_point nextBackup_;

  std::uint64_t revisionBeingWritten_ = 0;
  bool backupBeingWritten_ = false;
  std::future<void> writing_;
};

}  // namespace wrigglet
