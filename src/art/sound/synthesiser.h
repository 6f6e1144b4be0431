// Plays a score into samples.
#pragma once

#include "art/sound/score.h"
#include "engine/audio/audio_clip.h"

namespace wrigglet {

/// The length of what `Synthesise` gives.
float SecondsOf(const Score& score);

/// The same score always gives the same samples. An effect starts and ends in silence; a tune's end
/// runs into its start without a seam.
Samples Synthesise(const Score& score);

}  // namespace wrigglet
