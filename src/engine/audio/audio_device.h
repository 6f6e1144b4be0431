// The loudspeakers: they mix the clips that are sounding, each in its place between left and right.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace wrigglet {

class AudioDevice {
 public:
  /// Names one playing of a clip, and means nothing once that has ended.
  using Playback = std::uint64_t;

  virtual ~AudioDevice() = default;

  /// The clip's samples must be ready. Volumes are from 0 to 1; a pan is from -1, all on the left,
  /// to 1, all on the right.
  virtual Playback Start(AudioClipPtr clip, float volume, float pan, bool loop) = 0;
  /// Fades out just fast enough not to click.
  virtual void Stop(Playback playback) = 0;
  virtual void SetVolume(Playback playback, float volume) = 0;
  virtual void SetPan(Playback playback, float pan) = 0;

  virtual void SetMasterVolume(float volume) = 0;
  virtual void SetPaused(bool paused) = 0;
};

/// The machine's sound output, or null if it has none. Drop it before SDL quits.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace wrigglet
