// What the fuzzers share. Each file in targets/ defines `Fuzz` and becomes one program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/base/time.h"

namespace wrigglet {

inline constexpr std::uint64_t kFuzzSeed = 1;
inline constexpr LocalTime kFuzzClock = std::chrono::local_days(std::chrono::year(2030) / 1 / 15);

/// Hands the game one input. A crash, a hang or an exception that gets out is a finding.
void Fuzz(std::string_view input);

/// A folder that is empty at the start of every input.
const std::filesystem::path& ScratchFolder();

/// Puts a file of that name in the scratch folder.
std::filesystem::path ScratchFile(std::string_view name, std::string_view text);

/// Ends the program with a finding unless `holds`.
void Require(bool holds, std::string_view what);

}  // namespace wrigglet
