// The game's sounds and tunes, each synthesised from its recipe in assets/sounds.
#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"

namespace wrigglet {

/// The clip of assets/sounds/`name`.sound. This only reads the recipe; the sound is synthesised on
/// another thread, and only if there is a device to play it. Throws `AssetError` with the file and
/// the line if the recipe is missing or malformed.
AudioClipPtr LoadSound(std::string_view name);

}  // namespace wrigglet
