#include "art/sound/room.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace wrigglet {
namespace {

/// In samples. Primes, so that no two echoes keep falling together.
constexpr std::array kWallDelays{1051, 1201, 1361, 1499, 1657, 1811};
constexpr std::array kScatterDelays{499, 307, 131};
constexpr float kScatter = 0.6F;
/// How much of the high notes each bounce off a wall swallows.
constexpr float kAbsorption = 0.4F;
constexpr float kInaudible = 0.001F;
/// Keeps dying echoes out of the range of floats that processors are slow with.
constexpr float kDenormalGuard = 1e-18F;

class DelayLine {
 public:
  explicit DelayLine(int length) : samples_(length) {}

  float Oldest() const { return samples_[next_]; }
  void Push(float sample) {
    samples_[next_] = sample;
    if (++next_ == samples_.size()) next_ = 0;
  }

 private:
  std::vector<float> samples_;
  std::size_t next_ = 0;
};

class Wall {
 public:
  explicit Wall(int delay)
      : line_(delay),
        feedback_(std::pow(kInaudible, static_cast<float>(delay) / (kRoomSeconds * kSampleRate))) {}

  float Echo(float input) {
    const float echo = line_.Oldest();
    dulled_ = std::lerp(echo, dulled_, kAbsorption);
    line_.Push(input + dulled_ * feedback_ + kDenormalGuard);
    return echo;
  }

 private:
  DelayLine line_;
  float feedback_;
  float dulled_ = 0;
};

/// Smears a sound in time without changing its colour.
float Scattered(DelayLine& line, float input) {
  const float output = line.Oldest() - kScatter * input;
  line.Push(input + kScatter * output);
  return output;
}

}  // namespace

void AddRoomEcho(std::span<float> samples, float amount) {
  std::vector<Wall> walls(kWallDelays.begin(), kWallDelays.end());
  std::vector<DelayLine> scatterers(kScatterDelays.begin(), kScatterDelays.end());
  for (float& sample : samples) {
    float echo = 0;
    for (Wall& wall : walls) echo += wall.Echo(sample);
    for (DelayLine& scatterer : scatterers) echo = Scattered(scatterer, echo);
    sample += amount * echo / kWallDelays.size();
  }
}

}  // namespace wrigglet
