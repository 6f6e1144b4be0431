/*
 * Runs each input in a scratch folder of its own process: log output is dropped, the folder is
 * made, `Fuzz` gets the bytes as text, and the folder goes once `Fuzz` returns.
 */
#include "fuzz/harness.h"

#include <cstdlib>
#include <fstream>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace wrigglet {

namespace fs = std::filesystem;

const fs::path& ScratchFolder() {
  static const fs::path folder =
      fs::temp_directory_path() / fmt::format("wrigglet-fuzz-{}", getpid());
  return folder;
}

fs::path ScratchFile(std::string_view name, std::string_view text) {
  fs::path path = ScratchFolder() / name;
  // The unnamed stream closes at the end of this statement, so the text is on disk before the path
  // is returned.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

void Require(bool holds, std::string_view what) {
  if (holds) return;
  fmt::print(stderr, "Not so: {}. The files are in {}\n", what, ScratchFolder().string());
  std::abort();
}

}  // namespace wrigglet

// After a finding the folder stays, with the files that caused it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wrigglet;

  SetLogListener([](LogLevel, std::string_view) {});
  fs::create_directory(ScratchFolder());
  Fuzz({reinterpret_cast<const char*>(data), size});
  fs::remove_all(ScratchFolder());
  return 0;
}
