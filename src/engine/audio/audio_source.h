// Plays one clip at a time. It falls silent when its node is hidden or destroyed.
#pragma once

#include <optional>

#include "engine/audio/audio_device.h"
#include "engine/world/component.h"

namespace wrigglet {

class AudioSource : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(AudioClipPtr startingClip) : clip(std::move(startingClip)) {}

  /// Plays `clip` from its start, in place of whatever this source was playing.
  void Play();
  void Stop();
  /// By the game's clock, so the answer is the same with and without a sound device.
  bool IsPlaying() const;

  AudioClipPtr clip;
  /// From 0 to 1.
  float volume = 1;
  /// From -1, all on the left, to 1, all on the right. It may change while the clip plays.
  float pan = 0;
  bool loop = false;

 protected:
  void Update() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  void SoundWhenReady(AudioDevice& device);
  void Silence();

  double endsAt_ = 0;
  /// Started, but still being synthesised.
  AudioClipPtr waiting_;
  std::optional<AudioDevice::Playback> playback_;
  double playbackBegan_ = 0;
  float playbackVolume_ = 1;
  float playbackPan_ = 0;
};

}  // namespace wrigglet
