// The mixing desk behind the loudspeaker. It adds up the clips that are sounding, places each
// between left and right, brings the sum up to the level at which phone games play, and holds its
// peaks under the ceiling. The loudspeaker runs it on the sound thread; a test runs it on its own.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/limiter.h"

namespace wrigglet {

class Mixer {
 public:
  /// Names one playing of a clip, and means nothing once that has ended.
  using Playback = std::uint64_t;

  static constexpr int kVoices = 24;
  /// Left and right.
  static constexpr int kChannels = 2;
  /// No sample of the mix rises above this, from 0 to 1: 2 dB under full scale, which leaves room
  /// for the peaks that fall between samples.
  static constexpr float kCeiling = 0.794F;
  /// Each clip's loudest sample is at its recipe's peak, low enough for a few to sound together;
  /// the sum is turned up by this much, 12.5 dB, to where phone games play.
  static constexpr float kGain = 4.2F;

  Mixer();

  /// The clip's samples must be ready. Volume is from 0 to 1, and pan from -1, left, to 1, right.
  /// Without a free voice the clip is not heard.
  Playback Start(AudioClipPtr clip, float volume, float pan, bool loop);
  /// Fades out just fast enough not to click.
  void Stop(Playback playback);
  void SetVolume(Playback playback, float volume);
  void SetPan(Playback playback, float pan);

  void SetMasterVolume(float volume) { masterVolume_ = volume; }
  /// Holds every clip where it is, in silence.
  void SetPaused(bool paused) { paused_ = paused; }

  /// Fills `frames` with the next stretch of the mix, left and right in turn.
  void Render(std::span<std::int16_t> frames);

 private:
  struct Voice {
    /// 0 once it has been stopped.
    Playback playback = 0;
    bool sounding = false;
    /// Kept until the voice is used again, so that it is never let go on the sound thread.
    AudioClipPtr clip;
    const Samples* samples = nullptr;
    std::size_t position = 0;
    bool loop = false;
    float volume = 1;
    float pan = 0;
    /// What it was last given to each channel, from which a change is eased over a stretch.
    std::array<float, kChannels> gains{};
    /// The samples left of its fade, once it has been stopped.
    std::size_t fading = 0;
  };

  Voice* Find(Playback playback);
  void AddVoice(Voice& voice, std::size_t frames);
  void Master(std::span<std::int16_t> frames);

  std::array<Voice, kVoices> voices_;
  Playback lastPlayback_ = 0;
  float masterVolume_ = 1;
  /// What the last stretch ended at, from which a change is eased.
  float appliedMasterVolume_ = 1;
  bool paused_ = false;

  std::vector<float> sum_;
  Limiter limiter_;
  /// The frames that the limiter has yet to pass, a ring.
  std::vector<std::array<float, kChannels>> delay_;
  std::size_t delayNext_ = 0;
};

}  // namespace wrigglet
