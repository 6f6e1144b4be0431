/*
 * Builds one note sample by sample. For each sample the pitch curve gives a frequency, the
 * oscillator moves its phase on by that much and gives a raw wave, the voice's filters colour it,
 * and the loudness curve scales it. The oscillator and the filters carry state from one sample to
 * the next, so samples must be made in order, and each note starts with fresh ones. The note's own
 * `level` is left to the caller.
 */
#include "art/sound/note_synth.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"

namespace wrigglet {
namespace {

constexpr float kSampleSeconds = 1.0F / kSampleRate;
/// Anything higher would fold back as a false, lower tone.
constexpr float kHighestFrequency = 0.45F * kSampleRate;
/// The sharpness at which a low-pass filter has no bump.
constexpr float kFlatSharpness = 0.707F;

float SineOfTurns(double turns) {
  return std::sin(2 * kPi * static_cast<float>(turns - std::floor(turns)));
}

/// A two-pole state-variable filter, which stays stable while its frequency moves.
class Filter {
 public:
  struct Output {
    float low;
    float band;
  };

  Filter(float frequency, float sharpness) : loss_(1 / sharpness) { Tune(frequency); }

  // `frequency` must stay below half the sample rate, where the tangent runs off to infinity. At
  // `kHighestFrequency` it is tan(0.45 pi), about 6.3.
  void Tune(float frequency) { gain_ = std::tan(kPi * frequency * kSampleSeconds); }

  Output Pass(float input) {
    // The new band depends on the new low and the other way round, so the pair is solved at once
    // instead of using last sample's value, which would add a delay to the loop.
    const float band = (band_ + gain_ * (input - low_)) / (1 + gain_ * (gain_ + loss_));
    const float low = low_ + gain_ * band;
    band_ = 2 * band - band_;
    low_ = 2 * low - low_;
    // Without the factor, the band's peak would grow with the sharpness; with it, a tone at the
    // filter's frequency passes at its own level.
    return {low, band * loss_};
  }

 private:
  float loss_;
  float gain_ = 0;
  float band_ = 0;
  float low_ = 0;
};

/// A voice's raw wave.
class Oscillator {
 public:
  Oscillator(const Voice& voice, unsigned seed)
      : voice_(voice), noise_(seed), noiseBand_(0, voice.sharpness) {}

  float Next(float frequency, float time) {
    // The phase is summed up step by step. Taking `frequency * time` instead would make the wave
    // jump whenever the pitch glides or wobbles.
    turns_ += frequency * kSampleSeconds;
    if (voice_.wave == Wave::Saw) return Saw(frequency);
    if (voice_.wave == Wave::Noise) return Noise(frequency);
    return Sines(frequency, time);
  }

 private:
  float Sines(float frequency, float time) const {
    float sum = SineOfTurns(turns_);
    for (const auto& [ratio, level] : voice_.overtones) {
      // Skips and does not stop, since the overtones may be listed in any order.
      if (frequency * ratio > kHighestFrequency) continue;
      // With a damping of 2, an overtone of ratio 3 fades as exp(-4t), while one of ratio 1 fades
      // no faster than the note.
      sum += level * std::exp(-voice_.damping * (ratio - 1) * time) * SineOfTurns(turns_ * ratio);
    }
    return sum;
  }

  /// The jump is rounded off over a sample on each side, or it would whistle.
  float Saw(float frequency) const {
    const auto phase = static_cast<float>(turns_ - std::floor(turns_));
    // The part of a turn that one sample covers. With a width of 0.01, a phase of 0.005 gives
    // -0.99 + 0.25 = -0.74, and 0.995 gives 0.99 - 0.25 = 0.74, so the two sides meet at 0.
    const float width = frequency * kSampleSeconds;
    const float after = std::max(0.0F, 1 - phase / width);
    const float before = std::max(0.0F, 1 - (1 - phase) / width);
    return 2 * phase - 1 + after * after - before * before;
  }

  float Noise(float frequency) {
    const float white = 2 * static_cast<float>(noise_()) / static_cast<float>(noise_.max()) - 1;
    noiseBand_.Tune(frequency);
    // A narrow band holds less of the noise, so it is turned up to stay about as loud as a sine.
    const float share = frequency / voice_.sharpness / kHighestFrequency;
    // Four times the sharpness leaves a quarter of the share, and so doubles the gain.
    return noiseBand_.Pass(white).band / std::sqrt(2 * share);
  }

  const Voice& voice_;
  double turns_ = 0;
  std::minstd_rand noise_;
  Filter noiseBand_;
};

/// A voice's formants side by side, and then its low-pass filter.
class ToneColour {
 public:
  explicit ToneColour(const Voice& voice)
      : hasLowpass_(voice.lowpass > 0), lowpass_(voice.lowpass, kFlatSharpness) {
    for (const auto& [frequency, sharpness] : voice.formants) {
      formants_.emplace_back(frequency, sharpness);
    }
  }

  float Pass(float input) {
    // With formants the raw wave itself is not heard, only the sum of their bands.
    float output = formants_.empty() ? input : 0;
    for (Filter& formant : formants_) output += formant.Pass(input).band;
    // A filter tuned to 0 lets nothing through, so a voice without a low-pass must go round it.
    return hasLowpass_ ? lowpass_.Pass(output).low : output;
  }

 private:
  std::vector<Filter> formants_;
  bool hasLowpass_;
  Filter lowpass_;
};

float FrequencyAt(const Voice& voice, const Note& note, float time) {
  constexpr float kConcertPitch = 69;
  constexpr float kConcertFrequency = 440;
  // The glide is even in semitones and stays at `endPitch` through the release. The bend is added
  // in full at time 0 and dies away.
  const float pitch = std::lerp(note.pitch, note.endPitch, std::min(time / note.seconds, 1.0F)) +
                      voice.bend.semitones * std::exp(-time / voice.bend.seconds) +
                      voice.vibrato.depth * SineOfTurns(voice.vibrato.rate * time);
  // Pitch 69 gives 440 Hz and 81 gives 880. The cap also keeps `Filter::Tune` in its range.
  return std::min(kConcertFrequency * std::exp2((pitch - kConcertPitch) / 12), kHighestFrequency);
}

float LoudnessAt(const Voice& voice, const Note& note, float time) {
  const float attack = glm::smoothstep(0.0F, voice.attack, time);
  const float decay = std::lerp(voice.sustain, 1.0F, std::exp(-time / voice.decay));
  // Stays 1 while the note is held, then falls to 0 over the release. It is squared below, which
  // lets the sound settle gently into silence.
  const float release = 1 - std::clamp((time - note.seconds) / voice.release, 0.0F, 1.0F);
  // A depth of 0.5 swings the level between 0.5 and 1, so tremolo never makes a note louder.
  const float tremolo = 1 - voice.tremolo.depth * (1 - SineOfTurns(voice.tremolo.rate * time)) / 2;
  return voice.gain * attack * decay * release * release * tremolo;
}

}  // namespace

std::vector<float> SynthesiseNote(const Voice& voice, const Note& note) {
  constexpr unsigned kSeedSpread = 7919;
  // Seeding from the pitch gives a note the same noise each time it is made, yet different noise
  // to notes a semitone or more apart.
  Oscillator oscillator(voice, kSeedSpread * static_cast<unsigned>(note.pitch));
  ToneColour colour(voice);
  std::vector<float> samples(SampleCount(note.seconds + voice.release));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float time = static_cast<float>(i) * kSampleSeconds;
    samples[i] = colour.Pass(oscillator.Next(FrequencyAt(voice, note, time), time)) *
                 LoudnessAt(voice, note, time);
  }
  return samples;
}

}  // namespace wrigglet
