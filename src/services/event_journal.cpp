#include "services/event_journal.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/store/json.h"

namespace wrigglet {
namespace {

namespace fs = std::filesystem;

std::string JournalLine(const SentEvent& event) {
  nlohmann::json line{{"service", event.service}, {"name", event.name}};
  if (!event.parameters.empty()) line["parameters"] = event.parameters;
  return JsonText(line) + '\n';
}

/// Keeps the whole lines among the file's last `bytes`.
void KeepTail(const fs::path& path, std::streamoff bytes) {
  std::ifstream file(path, std::ios::binary);
  file.seekg(-bytes, std::ios::end);
  std::string tail(static_cast<std::size_t>(bytes), '\0');
  if (!file.read(tail.data(), bytes)) return;
  const std::size_t firstBreak = tail.find('\n');
  tail.erase(0, firstBreak == std::string::npos ? tail.size() : firstBreak + 1);
  std::ofstream(path, std::ios::binary) << tail;
}

}  // namespace

void EventJournal::Record(SentEvent event) {
  if (!path_.empty()) Append(event);
  if (recent_.size() == kEventsInMemory) recent_.pop_front();
  recent_.push_back(std::move(event));
}

// Events are sent and forgotten: one that the disk will not take is lost without a word, since the
// save already warns of such a disk.
void EventJournal::Append(const SentEvent& event) const {
  const std::string line = JournalLine(event);
  std::uintmax_t size = 0;
  if (FileExists(path_)) {
    std::error_code notAFile;
    size = fs::file_size(path_, notAFile);
    if (notAFile) return;
  }
  if (size + line.size() > kMaxFileBytes) KeepTail(path_, kMaxFileBytes / 2);
  std::ofstream(path_, std::ios::binary | std::ios::app) << line;
}

}  // namespace wrigglet
