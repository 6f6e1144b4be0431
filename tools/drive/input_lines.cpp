/*
 * Splits standard input into lines with poll and read, so that other work can go on while no line
 * is there. Next hands out lines from the pending text and calls Read for more. Read adds what has
 * come to that text and marks the end of the input, after which Next gives out what is left and
 * then returns nothing.
 */
#include "drive/input_lines.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include <poll.h>
#include <unistd.h>

namespace wrigglet {

std::optional<std::string> InputLines::Next(const std::function<void()>& idle,
                                            std::chrono::milliseconds interval) {
  for (;;) {
    if (const std::size_t end = pending_.find('\n'); end != std::string::npos) {
      std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return line;
    }
    // Complete lines have been taken before this test, so what is left has no newline: the input
    // a, newline, b yields "a" and then "b".
    if (ended_) {
      if (pending_.empty()) return std::nullopt;
      return std::exchange(pending_, {});
    }
    // What has come already is taken without a wait.
    if (Read(std::chrono::milliseconds(0))) continue;
    idle();
    while (!Read(interval)) idle();
  }
}

bool InputLines::Read(std::chrono::milliseconds interval) {
  pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
  const int ready = poll(&input, 1, static_cast<int>(interval.count()));
  if (ready < 0 && errno == EINTR) return false;
  if (ready < 0) throw std::system_error(errno, std::generic_category(), "standard input");
  if (ready == 0) return false;

  std::array<char, 4096> block{};
  const ssize_t count = read(STDIN_FILENO, block.data(), block.size());
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return false;
  if (count < 0) throw std::system_error(errno, std::generic_category(), "standard input");
  // Zero bytes after a successful poll mean the end of the input. The result is still true, so
  // that Next goes round again and sees the mark instead of waiting.
  if (count == 0) ended_ = true;
  pending_.append(block.data(), static_cast<std::size_t>(count));
  return true;
}

}  // namespace wrigglet
