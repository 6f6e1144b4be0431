// The lines of a script that another program writes while it watches the game.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace wrigglet {

/// Reads standard input itself, so that it knows when a line is not there yet.
class InputLines {
 public:
  /// The next line, without its end; nothing at the end of the input. While it waits, `idle` is
  /// called at once and then every `interval`.
  std::optional<std::string> Next(const std::function<void()>& idle,
                                  std::chrono::milliseconds interval);

 private:
  /// Waits for more input, and returns whether any came within `interval`.
  bool Read(std::chrono::milliseconds interval);

  std::string pending_;
  bool ended_ = false;
};

}  // namespace wrigglet
