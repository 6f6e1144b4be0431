/*
 * Turns up to 24 voices into 16-bit stereo. Start claims a voice, while Stop, SetVolume and SetPan
 * only leave marks on it that the next Render acts on. Render adds the sounding voices up as
 * floats in `sum_`, and Master then limits, delays and writes them. Nothing here locks, so callers
 * on different threads must take turns.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/math.h"

namespace wrigglet {
namespace {

constexpr std::size_t kFadeSamples = 70 * kSampleRate / 1000;
/// 5 ms: enough for the gain to come down gently before a peak.
constexpr std::size_t kLookahead = 5 * kSampleRate / 1000;
/// 0.3 s: slow enough that the bed of music does not swell back after a loud effect.
constexpr float kRelease = 0.3F * kSampleRate;
constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();

/// Each channel's share, at equal power wherever it is placed.
std::array<float, Mixer::kChannels> PanGains(float volume, float pan) {
  // Pan -1 gives angle 0, all left; pan 0 gives a quarter of pi, about 0.707 to each side, whose
  // squares add up to 1.
  const float angle = (std::clamp(pan, -1.0F, 1.0F) + 1) * kPi / 4;
  const float level = std::clamp(volume, 0.0F, 1.0F);
  return {level * std::cos(angle), level * std::sin(angle)};
}

}  // namespace

// `delay_` takes its length, 220 frames, from `limiter_`, so `limiter_` must stay declared before
// it.
Mixer::Mixer()
    : limiter_({.ceiling = kCeiling, .lookahead = kLookahead, .release = kRelease}),
      delay_(limiter_.Latency()) {}

Mixer::Playback Mixer::Start(AudioClipPtr clip, float volume, float pan, bool loop) {
  // Counting up first keeps 0 free to mean stopped. With no free voice the number is still used
  // up, and later calls with it find nothing.
  const Playback playback = ++lastPlayback_;
  Voice* free = std::ranges::find(voices_, false, &Voice::sounding);
  if (free == voices_.end()) return playback;
  // The voice's share in the clip keeps this reference valid. Empty samples leave the voice not
  // sounding, so AddVoice never indexes into them.
  const Samples& samples = clip->samples.Get();
  *free = {.playback = playback,
           .sounding = !samples.empty(),
           .clip = std::move(clip),
           .samples = &samples,
           .loop = loop,
           .volume = volume,
           .pan = pan,
           .gains = PanGains(volume, pan)};
  return playback;
}

void Mixer::Stop(Playback playback) {
  if (Voice* voice = Find(playback)) {
    // With its number gone the voice can't be found again, so a second Stop doesn't restart the
    // fade.
    voice->playback = 0;
    voice->fading = kFadeSamples;
  }
}

void Mixer::SetVolume(Playback playback, float volume) {
  if (Voice* voice = Find(playback)) voice->volume = volume;
}

void Mixer::SetPan(Playback playback, float pan) {
  if (Voice* voice = Find(playback)) voice->pan = pan;
}

Mixer::Voice* Mixer::Find(Playback playback) {
  // Stopped and unused voices hold 0, so a search for it would match one of them.
  if (playback == 0) return nullptr;
  Voice* found = std::ranges::find(voices_, playback, &Voice::playback);
  return found == voices_.end() ? nullptr : found;
}

void Mixer::Render(std::span<std::int16_t> frames) {
  // Returns before any position, fade or delayed frame moves on, so resuming carries on from the
  // same sample.
  if (paused_) {
    std::ranges::fill(frames, 0);
    return;
  }
  const std::size_t count = frames.size() / kChannels;
  sum_.assign(frames.size(), 0);
  for (Voice& voice : voices_) {
    if (voice.sounding) AddVoice(voice, count);
  }
  // Runs even when no voice sounds, because `delay_` may still hold the tail of earlier sound.
  Master(frames);
}

void Mixer::AddVoice(Voice& voice, std::size_t frames) {
  // A change of volume or place is eased over the stretch, or it would click.
  const std::array<float, kChannels> from = voice.gains;
  const std::array<float, kChannels> to = PanGains(voice.volume, voice.pan);
  const Samples& samples = *voice.samples;
  for (std::size_t i = 0; i < frames && voice.sounding; ++i) {
    const float along = static_cast<float>(i + 1) / static_cast<float>(frames);
    float sample = samples[voice.position] / kFullScale;
    // The fade runs from 3087/3087 down to 1/3087, then the voice is free.
    if (voice.playback == 0) {
      sample *= static_cast<float>(voice.fading) / kFadeSamples;
      voice.sounding = --voice.fading > 0;
    }
    for (int channel = 0; channel < kChannels; ++channel) {
      sum_[i * kChannels + channel] += sample * std::lerp(from[channel], to[channel], along);
    }
    if (++voice.position == samples.size()) {
      voice.position = 0;
      // Looping must not revive a voice whose fade has just ended.
      voice.sounding = voice.sounding && voice.loop;
    }
  }
  voice.gains = to;
}

void Mixer::Master(std::span<std::int16_t> frames) {
  const std::size_t count = frames.size() / kChannels;
  const float fromVolume = appliedMasterVolume_;
  appliedMasterVolume_ = std::clamp(masterVolume_, 0.0F, 1.0F);
  for (std::size_t i = 0; i < count; ++i) {
    std::array<float, kChannels> frame{};
    float peak = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
      frame[channel] = kGain * sum_[i * kChannels + channel];
      peak = std::max(peak, std::abs(frame[channel]));
    }
    // Master volume comes after the limiter, so turning it down doesn't alter how peaks are held.
    const float gain = limiter_.Gain(peak) * std::lerp(fromVolume, appliedMasterVolume_,
                                                       static_cast<float>(i + 1) / count);
    // Read before it is overwritten, this slot holds the frame from 220 frames back, the one the
    // gain is meant for.
    std::array<float, kChannels>& late = delay_[delayNext_];
    for (int channel = 0; channel < kChannels; ++channel) {
      frames[i * kChannels + channel] = static_cast<std::int16_t>(
          std::lrint(std::clamp(late[channel] * gain, -1.0F, 1.0F) * kFullScale));
    }
    late = frame;
    if (++delayNext_ == delay_.size()) delayNext_ = 0;
  }
}

}  // namespace wrigglet
