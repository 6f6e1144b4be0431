// The record of everything that the service stand-ins were sent. Keys and tokens never enter it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace wrigglet {

using EventParameters = std::map<std::string, std::string>;

struct SentEvent {
  std::string service;
  std::string name;
  EventParameters parameters;

  bool operator==(const SentEvent&) const = default;
};

class EventJournal {
 public:
  static constexpr std::size_t kEventsInMemory = 1024;
  /// A file that outgrows this loses its older half.
  static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{512} * 1024;

  /// From now on every event is also appended to `path`, as one line of JSON.
  void AttachFile(std::filesystem::path path) { path_ = std::move(path); }

  void Record(SentEvent event);
  /// The latest events, oldest first.
  const std::deque<SentEvent>& Recent() const { return recent_; }

 private:
  void Append(const SentEvent& event) const;

  std::deque<SentEvent> recent_;
  std::filesystem::path path_;
};

}  // namespace wrigglet
