// Connects the current world's service stand-ins to the player's data folder.
#pragma once

#include <filesystem>

#include "engine/store/data_folder.h"

namespace wrigglet {

/// Reads the folder's settings and starts its journal. Remote values come from `remoteConfig` or,
/// if that is empty, from the folder's own file.
void AttachServices(const DataFolder& folder, const std::filesystem::path& remoteConfig = {});

}  // namespace wrigglet
