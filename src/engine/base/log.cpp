#include "engine/base/log.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace wrigglet {
namespace {

constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;
/// Lines below a warning wait at most this long for the disk, so that a crash leaves a trail.
constexpr auto kFlushInterval = std::chrono::seconds(1);

struct Log {
  std::mutex mutex;
  std::unique_ptr<spdlog::logger> file;
  std::function<void(LogLevel, std::string_view)> listener;
  /// Lines have been written to the file since it was last flushed.
  bool unflushed = false;
  std::condition_variable_any written;
  std::jthread flusher;
};

Log& TheLog() {
  static Log log;
  return log;
}

spdlog::level::level_enum FileLevel(LogLevel level) {
  if (level == LogLevel::Info) return spdlog::level::info;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

/// Runs on a thread of its own, which sleeps while nothing waits to be flushed.
void FlushWhatWaits(const std::stop_token& stop) {
  Log& log = TheLog();
  std::unique_lock lock(log.mutex);
  while (log.written.wait(lock, stop, [&] { return log.unflushed; })) {
    // Lines that come meanwhile go with the first.
    log.written.wait_for(lock, stop, kFlushInterval, [] { return false; });
    if (log.file) log.file->flush();
    log.unflushed = false;
  }
}

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
  Log& log = TheLog();
  const std::lock_guard lock(log.mutex);
  if (log.file) {
    log.file->log(FileLevel(level), message);
    if (!std::exchange(log.unflushed, true)) log.written.notify_one();
  }
  if (log.listener) {
    log.listener(level, message);
  } else if (level != LogLevel::Info) {
    const std::string line = fmt::format("wrigglet: {}: {}\n",
                                         level == LogLevel::Warning ? "warning" : "error", message);
    std::fputs(line.c_str(), stderr);
  }
}

void OpenLogFile(const std::string& path) {
  std::unique_ptr<spdlog::logger> file;
  try {
    file = std::make_unique<spdlog::logger>(
        "", std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kMaxFileBytes, 1));
  } catch (const spdlog::spdlog_ex&) {
    return;  // The save, which shares the folder, gives the one warning about the disk.
  }
  file->set_pattern("%Y-%m-%d %T.%e %L %v");
  file->set_error_handler([](const std::string&) {});
  file->flush_on(spdlog::level::warn);

  Log& log = TheLog();
  const std::lock_guard lock(log.mutex);
  log.file = std::move(file);
  if (!log.flusher.joinable()) log.flusher = std::jthread(FlushWhatWaits);
}

void CloseLogFile() {
  Log& log = TheLog();
  std::jthread flusher;
  {
    const std::lock_guard lock(log.mutex);
    log.file.reset();
    log.unflushed = false;
    flusher = std::move(log.flusher);
  }
  // Joins the thread, which needs the lock to end.
  flusher = {};
}

void SetLogListener(std::function<void(LogLevel, std::string_view)> listener) {
  const std::lock_guard lock(TheLog().mutex);
  TheLog().listener = std::move(listener);
}

}  // namespace wrigglet
