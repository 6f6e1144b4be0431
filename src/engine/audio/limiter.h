// Holds the loudest moments of a sound under a ceiling without clipping them. It looks a little
// ahead, so that it has turned the level down by the time a peak arrives, and lets the level back
// up slowly, so that what follows a peak does not swell and pump.
#pragma once

#include <cstddef>
#include <vector>

namespace wrigglet {

class Limiter {
 public:
  struct Settings {
    /// The level that no sample rises above, from 0 to 1.
    float ceiling = 1;
    /// How far ahead it looks, and so how late its gain is, in samples.
    std::size_t lookahead = 220;
    /// The time in which the gain comes back about two thirds of the way, in samples.
    float release = 13000;
  };

  explicit Limiter(const Settings& settings);

  /// Takes the peak of the newest frame, over all its channels, and gives the gain for the frame
  /// `Latency()` frames before it.
  float Gain(float peak);
  std::size_t Latency() const { return settings_.lookahead; }

 private:
  Settings settings_;
  float recovery_;
  struct Need {
    std::size_t frame;
    float gain;
  };
  /// Of the frames ahead, those that need less gain than every later one, oldest first: a ring
  /// from `first_`, `count_` long.
  std::vector<Need> lowestAhead_;
  std::size_t first_ = 0;
  std::size_t count_ = 0;
  std::size_t frame_ = 0;
  float released_ = 1;
  /// The last `lookahead` gains, which are averaged so that the gain never jumps.
  std::vector<float> recent_;
  std::size_t next_ = 0;
  double recentSum_;
};

}  // namespace wrigglet
