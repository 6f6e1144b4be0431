// The echo of a small, soft room, which rounds off bare synthesised notes.
#pragma once

#include <span>

namespace wrigglet {

/// The echo has died away this long after the last sound.
inline constexpr float kRoomSeconds = 1;

void AddRoomEcho(std::span<float> samples, float amount);

}  // namespace wrigglet
