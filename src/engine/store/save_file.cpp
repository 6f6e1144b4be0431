/*
 * Loads the store from the main file or its backup, then writes snapshots of it on a second
 * thread. The store's revision decides what is due: it is compared with the revision last saved
 * and the one last backed up. One Poll starts a write and a later Poll, or Flush, collects the
 * result, so a failure surfaces on the calling thread. One write runs at a time, and writing_ is
 * valid just until its result is collected.
 */
#include "engine/store/save_file.h"

#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/store/files.h"
#include "engine/store/save_format.h"

namespace wrigglet {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kWriteInterval = 500ms;
constexpr auto kBackupInterval = 1min;

/// save.json.damaged, then save.json.damaged-2, and so on.
fs::path UnusedNameBeside(const fs::path& path) {
  fs::path name = fs::path(path) += ".damaged";
  // A rename can replace a file that already has the name, so a free name keeps earlier damaged
  // files.
  for (int number = 2; FileExists(name); ++number) {
    name = fs::path(path) += fmt::format(".damaged-{}", number);
  }
  return name;
}

/// The file's new name, or nothing if it could not be moved.
std::optional<fs::path> SetAside(const fs::path& path) {
  const fs::path name = UnusedNameBeside(path);
  std::error_code error;
  fs::rename(path, name, error);
  return error ? std::nullopt : std::optional(name);
}

/// Runs on the writing thread, and shares nothing with the game.
void WriteSnapshot(const StoredValues& values, const std::vector<fs::path>& targets) {
  const std::string text = SaveText(values);
  for (const fs::path& target : targets) ReplaceFile(target, text);
}

}  // namespace

SaveFile::SaveFile(fs::path path, StoredSettings& store)
    : path_(std::move(path)), backupPath_(fs::path(path_) += ".bak"), store_(store) {
  Load();
}

void SaveFile::Load() {
  std::string complaints;
  if (TryLoad(path_, complaints)) {
    // Read after the restore, which itself raises the revision. The other branches leave it empty,
    // so a save is due at the first Poll.
    savedRevision_ = store_.Revision();
  } else if (TryLoad(backupPath_, complaints)) {
    if (complaints.empty()) complaints = fmt::format("{} is missing. ", path_.string());
    LogWarning("{}Using the backup.", complaints);
  } else if (!complaints.empty()) {
    LogWarning("{}Starting a new game.", complaints);
  }
}

bool SaveFile::TryLoad(const fs::path& path, std::string& complaints) {
  if (!FileExists(path)) return false;
  try {
    // ReadSave finishes or throws before the store is touched, so a damaged file changes nothing
    // in it.
    store_.Restore(ReadSave(path));
    return true;
  } catch (const FileError& error) {
    complaints += fmt::format("Damaged save: {}", error.what());
  }
  if (const auto newName = SetAside(path)) {
    complaints += fmt::format("; set aside as {}", newName->filename().string());
  } else {
    toSetAside_.push_back(path);
  }
  complaints += ". ";
  return false;
}

void SaveFile::Poll(Clock::time_point now) {
  if (writing_.valid()) {
    if (writing_.wait_for(0s) != std::future_status::ready) return;
    FinishWriting();
  }
  if (now < nextWrite_) return;

  const bool backupDue = now >= nextBackup_ && backedUpRevision_ != store_.Revision();
  if (!SaveDue() && !backupDue) return;
  nextWrite_ = now + kWriteInterval;
  if (backupDue) nextBackup_ = now + kBackupInterval;
  StartWriting(backupDue);
}

void SaveFile::Flush() {
  // The write under way may hold an older revision, so its result must be in before SaveDue can
  // tell.
  FinishWriting();
  if (!SaveDue()) return;
  StartWriting(false);
  FinishWriting();
}

void SaveFile::StartWriting(bool withBackup) {
  std::erase_if(toSetAside_, [](const fs::path& path) {
    return !FileExists(path) || SetAside(path).has_value();
  });
  if (!toSetAside_.empty()) {
    ReportFailure(fmt::format("{} cannot be set aside", toSetAside_.front().string()));
    return;
  }

  std::vector<fs::path> targets;
  // When the backup alone is due, the main file already holds this revision and is left as it is.
  if (SaveDue()) targets.push_back(path_);
  if (withBackup) targets.push_back(backupPath_);
  revisionBeingWritten_ = store_.Revision();
  backupBeingWritten_ = withBackup;
  writing_ = std::async(std::launch::async, WriteSnapshot, store_.Snapshot(), std::move(targets));
}

void SaveFile::FinishWriting() {
  if (!writing_.valid()) return;
  try {
    writing_.get();
  } catch (const FileError& error) {
    ReportFailure(error.what());
    return;
  }
  // Credits the revision that was written, not the current one: if 7 was written while play went
  // on to 9, a save is still due. A failure leaves both revisions as they were, so a later Poll
  // tries again.
  savedRevision_ = revisionBeingWritten_;
  if (backupBeingWritten_) backedUpRevision_ = revisionBeingWritten_;
  if (std::exchange(failing_, false)) LogInfo("Saving works again");
}

void SaveFile::ReportFailure(std::string_view reason) {
  if (std::exchange(failing_, true)) return;
  LogWarning("Cannot save ({}). Play goes on, and saving will be tried again.", reason);
}

}  // namespace wrigglet
