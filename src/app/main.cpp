/*
 * Hands RunProgram a callback that opens the window only once parsing has filled the options, so a
 * failure at start-up also ends as an exit status.
 */
#include <CLI/CLI.hpp>

#include "app/game_window.h"
#include "app/options.h"

int main(int argc, char** argv) {
  using namespace wrigglet;

  CLI::App commandLine("Wrigglet: an idle game in which maggots eat things, piece by piece.",
                       "wrigglet");
  commandLine.set_version_flag("--version", "wrigglet " WRIGGLET_VERSION);
  Options options;
  AddOptions(commandLine, options);
  return RunProgram(commandLine, argc, argv, [&] {
    GameWindow(options).Run();
    return 0;
  });
}
