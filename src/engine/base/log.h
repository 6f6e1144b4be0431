// The log. Warnings and errors also go to standard error. Any thread may write to it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace wrigglet {

enum class LogLevel { Info, Warning, Error };

void WriteLog(LogLevel level, std::string_view message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Sends the log to a file of bounded size as well. A file that cannot be written is done without.
void OpenLogFile(const std::string& path);
void CloseLogFile();

/// Hands every message to `listener` in place of standard error; an empty one undoes that.
void SetLogListener(std::function<void(LogLevel, std::string_view)> listener);

}  // namespace wrigglet
