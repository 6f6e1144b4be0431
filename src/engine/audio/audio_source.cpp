#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/audio/audio.h"
#include "engine/world/world.h"

namespace wrigglet {
namespace {

/// In seconds. A clip restarted faster than this, as by a whole colony biting, would be a buzz of
/// cut-off beginnings, so the loudspeaker lets the last start run on.
constexpr double kShortestPlayback = 0.09;

double Now() { return World::Current().UnscaledTime(); }
AudioDevice* Device() { return World::Current().Service<Audio>().Device(); }

}  // namespace

void AudioSource::Play() {
  if (!clip) return;
  World::Current().Service<Audio>().CountPlay(*clip);
  endsAt_ = loop ? std::numeric_limits<double>::infinity() : Now() + clip->seconds;

  AudioDevice* device = Device();
  if (device == nullptr) return;
  if (playback_ && !loop && Now() - playbackBegan_ < kShortestPlayback) return;
  Silence();
  waiting_ = clip;
  SoundWhenReady(*device);
}

void AudioSource::Stop() {
  endsAt_ = 0;
  Silence();
}

bool AudioSource::IsPlaying() const { return Now() < endsAt_; }

void AudioSource::Update() {
  if (waiting_ && !IsPlaying()) waiting_.reset();
  if (waiting_) SoundWhenReady(*Device());
  if (playback_ && volume != playbackVolume_) {
    playbackVolume_ = volume;
    Device()->SetVolume(*playback_, volume);
  }
  if (playback_ && pan != playbackPan_) {
    playbackPan_ = pan;
    Device()->SetPan(*playback_, pan);
  }
}

void AudioSource::SoundWhenReady(AudioDevice& device) {
  if (waiting_->samples.TryGet() == nullptr) return;
  playback_ = device.Start(std::exchange(waiting_, nullptr), volume, pan, loop);
  playbackBegan_ = Now();
  playbackVolume_ = volume;
  playbackPan_ = pan;
}

void AudioSource::Silence() {
  waiting_.reset();
  if (playback_) Device()->Stop(*playback_);
  playback_.reset();
}

}  // namespace wrigglet
