#include "engine/base/log.h"

#include <cstdio>
#include <memory>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace wrigglet {
namespace {

constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

struct Log {
  std::mutex mutex;
  std::unique_ptr<spdlog::logger> file;
  std::function<void(LogLevel, std::string_view)> listener;
};

Log& TheLog() {
  static Log log;
  return log;
}

spdlog::level::level_enum FileLevel(LogLevel level) {
  if (level == LogLevel::Info) return spdlog::level::info;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
  Log& log = TheLog();
  const std::lock_guard lock(log.mutex);
  if (log.file) log.file->log(FileLevel(level), message);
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

  const std::lock_guard lock(TheLog().mutex);
  TheLog().file = std::move(file);
}

void CloseLogFile() {
  const std::lock_guard lock(TheLog().mutex);
  TheLog().file.reset();
}

void SetLogListener(std::function<void(LogLevel, std::string_view)> listener) {
  const std::lock_guard lock(TheLog().mutex);
  TheLog().listener = std::move(listener);
}

}  // namespace wrigglet
