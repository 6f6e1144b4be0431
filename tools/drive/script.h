// The driver's scripts: one command a line, and `#` starts a comment. README.md lists the commands.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "drive/driver.h"

namespace wrigglet {

/// A line that is no command.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Command = std::function<void(Driver&)>;

/// A blank line yields a command that does nothing. Throws `ScriptError`.
Command ParseCommand(const std::string& line);

}  // namespace wrigglet
