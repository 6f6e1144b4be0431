// The command line that the game and its tools share, and how they end.
#pragma once

#include <filesystem>
#include <functional>

#include <glm/ext/vector_int2.hpp>

namespace CLI {
class App;
}

namespace wrigglet {

inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadUsage = 2;

struct Options {
  std::filesystem::path dataDir;
  /// Empty for the data folder's own file.
  std::filesystem::path remoteConfig;
  glm::ivec2 size{540, 960};
};

/// Adds --data-dir, --remote-config and --size.
void AddOptions(CLI::App& commandLine, Options& options);

/// Parses the command line and runs `program`. Returns the exit status, having put one line on
/// standard error for a bad option or for whatever `program` throws.
int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& program);

}  // namespace wrigglet
