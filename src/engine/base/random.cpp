/*
 * Derives draws from one 64-bit state that `Next` advances a step at a time, so an added or
 * reordered draw changes those after it.
 */
#include "engine/base/random.h"

namespace wrigglet {

int Random::Int(int low, int high) {
  // Returns without advancing the state.
  if (high <= low) return low;
  // Widened first, since the full `int` range holds 2^32 values.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float Random::Float(float low, float high) {
  constexpr std::uint64_t kSteps = (1 << 24) - 1;  // As many as a float holds exactly.
  return low + (high - low) * (static_cast<float>(Next() & kSteps) / kSteps);
}

int Random::Index(std::size_t count) {
  if (count == 0) throw std::out_of_range("random draw from an empty list");
  return static_cast<int>(Next() % count);
}

// The SplitMix64 sequence.
std::uint64_t Random::Next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

}  // namespace wrigglet
