/*
 * Binds the shared options to the parser and runs a program under one set of exit statuses. The
 * window size is split and range-checked while the command line is being parsed, so a bad one ends
 * as a usage error before the program starts.
 */
#include "app/options.h"

#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/base/text.h"

namespace wrigglet {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

int ParseSide(std::string_view text) {
  // Where ParseInt yields nothing, 0 stands in, which is below the smallest side and so fails the
  // same check.
  const int side = ParseInt(text).value_or(0);
  if (side < kSmallestSide || side > kLargestSide) {
    throw CLI::ValidationError("--size",
                               fmt::format("expected WxH with sides from {} to {}, such as 540x960",
                                           kSmallestSide, kLargestSide));
  }
  return side;
}

glm::ivec2 ParseSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  // In 540x960 the x is at index 3, which gives 540 and 960. Without an x the whole text is the
  // width and the height is left empty.
  const std::string_view height = cross == std::string_view::npos ? "" : text.substr(cross + 1);
  return {ParseSide(text.substr(0, cross)), ParseSide(height)};
}

}  // namespace

void AddOptions(CLI::App& commandLine, Options& options) {
  commandLine.add_option("--data-dir", options.dataDir, "The folder of the save and the log")
      ->type_name("DIR");
  commandLine.add_option("--remote-config", options.remoteConfig, "A JSON file of tunable values")
      ->type_name("FILE");
  commandLine
      .add_option_function<std::string>(
          "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
          "The size of the window")
      ->type_name("WxH");
}

int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& program) {
  const auto fail = [&](const std::exception& error, int status) {
    fmt::print(stderr, "{}: {}\n", commandLine.get_name(), error.what());
    return status;
  };
  try {
    commandLine.parse(argc, argv);
    return program();
  } catch (const CLI::Success& helpOrVersion) {
    // CLI11 throws this for --help and --version. It is itself a kind of CLI::Error, so it must be
    // caught first, or asking for help would count as bad usage.
    return commandLine.exit(helpOrVersion);
  } catch (const CLI::Error& error) {
    return fail(error, kExitBadUsage);
  } catch (const std::exception& error) {
    return fail(error, kExitFailure);
  }
}

}  // namespace wrigglet
