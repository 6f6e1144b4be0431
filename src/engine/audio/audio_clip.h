// A sound effect or a tune, ready to be put on an `AudioSource`.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/deferred.h"

namespace wrigglet {

inline constexpr int kSampleRate = 44100;

/// One channel at `kSampleRate`.
using Samples = std::vector<std::int16_t>;

inline std::size_t SampleCount(double seconds) { return std::lround(seconds * kSampleRate); }

struct AudioClip {
  std::string name;
  float seconds = 0;
  Deferred<Samples> samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace wrigglet
