#include <optional>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "core/date_text.h"
#include "drive/input_lines.h"
#include "drive/script.h"

namespace wrigglet {
namespace {

/// How often the game is saved while it waits for a line, if anything has changed. With the
/// save's own pace this keeps every change on disk within a second.
constexpr std::chrono::milliseconds kIdleInterval{250};

struct DriveOptions : Options {
  std::uint64_t seed = 1;
  LocalTime clock = SystemLocalTime();
  std::string script;
};

LocalTime ParseClock(const std::string& text) {
  // "2030-01-15 12:00:00" is rearranged into the form that saves use.
  std::optional<LocalTime> time;
  if (text.size() > 10 && text[4] == '-' && text[7] == '-') {
    time = ParseDateTime(fmt::format("{}/{}/{}{}", text.substr(5, 2), text.substr(8, 2),
                                     text.substr(0, 4), text.substr(10)));
  }
  if (!time)
    throw CLI::ValidationError("--clock", "expected a time such as \"2030-01-15 12:00:00\"");
  return *time;
}

using NextLine = std::function<std::optional<std::string>()>;

NextLine LinesOf(std::istream& script) {
  return [&script]() -> std::optional<std::string> {
    std::string line;
    if (!std::getline(script, line)) return std::nullopt;
    return line;
  };
}

/// Hands each line's command to `use`, and says which line it was if either goes wrong.
void ForEachCommand(const NextLine& next, const std::function<void(const Command&)>& use) {
  int number = 1;
  for (std::optional<std::string> line; (line = next()); ++number) {
    try {
      use(ParseCommand(*line));
    } catch (const ScriptError& error) {
      throw CLI::ValidationError(fmt::format("line {}", number), error.what());
    } catch (const std::exception& error) {
      throw PlayError(fmt::format("line {}: {}", number, error.what()));
    }
  }
}

// A file is checked whole before the game starts. Standard input is obeyed line by line, so that
// another program can answer what it sees; while that program thinks, the game is saved.
void Drive(const DriveOptions& options) {
  std::istringstream file;
  if (options.script != "-") {
    file.str(ReadFile(options.script));
    std::istringstream copy(file.str());
    ForEachCommand(LinesOf(copy), [](const Command&) {});
  }
  Driver driver(options, options.seed, options.clock);
  InputLines input;
  const NextLine fromInput = [&] {
    return input.Next([&] { driver.SaveChanges(); }, kIdleInterval);
  };
  ForEachCommand(options.script == "-" ? fromInput : LinesOf(file),
                 [&](const Command& command) { command(driver); });
}

}  // namespace
}  // namespace wrigglet

int main(int argc, char** argv) {
  using namespace wrigglet;

  CLI::App commandLine("Plays Wrigglet from a script, as fast as it can.", "wrigglet-drive");
  DriveOptions options;
  AddOptions(commandLine, options);
  commandLine.get_option("--data-dir")->required();
  commandLine.add_option("--seed", options.seed, "Decides every random draw")->type_name("N");
  commandLine
      .add_option_function<std::string>(
          "--clock", [&](const std::string& text) { options.clock = ParseClock(text); },
          "The wall clock at launch, as \"2030-01-15 12:00:00\"")
      ->type_name("TIME");
  const CLI::Validator scriptFile(
      [](std::string& path) { return path == "-" ? "" : CLI::ExistingFile(path); }, "");
  commandLine.add_option("script", options.script, "The script's file, or - for standard input")
      ->required()
      ->check(scriptFile);
  return RunProgram(commandLine, argc, argv, [&] {
    Drive(options);
    return 0;
  });
}
