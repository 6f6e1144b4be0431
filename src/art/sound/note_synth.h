// Makes the sound of one note.
#pragma once

#include <vector>

#include "art/sound/score.h"

namespace wrigglet {

/// The note at full level, from its start to the end of its release, where it is silent.
std::vector<float> SynthesiseNote(const Voice& voice, const Note& note);

}  // namespace wrigglet
