#include "engine/audio/audio_device.h"

#include <algorithm>
#include <array>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/log.h"

namespace wrigglet {
namespace {

constexpr int kChannels = 24;
/// 23 ms: quick enough to follow a tap, and long enough to ride out a busy frame.
constexpr int kBufferSamples = 1024;
constexpr int kFadeMilliseconds = 70;

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

class MixerDevice final : public AudioDevice {
 public:
  MixerDevice() { Mix_AllocateChannels(kChannels); }
  ~MixerDevice() override {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Playback Start(AudioClipPtr clip, float volume, bool loop) override {
    const Playback playback = ++lastPlayback_;
    const int index = Mix_GroupAvailable(-1);
    if (index < 0) return playback;

    // The mixer only reads the samples, though its chunk does not say so.
    auto& samples = const_cast<Samples&>(clip->samples.Get());
    Channel& channel = channels_.at(index);
    channel.playback = playback;
    channel.clip = std::move(clip);
    channel.chunk = {.abuf = reinterpret_cast<Uint8*>(samples.data()),
                     .alen = static_cast<Uint32>(samples.size() * sizeof(samples[0])),
                     .volume = MIX_MAX_VOLUME};
    Mix_Volume(index, MixerVolume(volume));
    Mix_PlayChannel(index, &channel.chunk, loop ? -1 : 0);
    if (paused_) Mix_Pause(index);
    return playback;
  }

  void Stop(Playback playback) override {
    const int index = ChannelOf(playback);
    if (index < 0) return;
    channels_.at(index).playback = 0;
    // The mixer will not fade a channel that is already silent.
    if (Mix_FadeOutChannel(index, kFadeMilliseconds) == 0) Mix_HaltChannel(index);
  }

  void SetVolume(Playback playback, float volume) override {
    if (const int index = ChannelOf(playback); index >= 0) Mix_Volume(index, MixerVolume(volume));
  }

  void SetMasterVolume(float volume) override { Mix_MasterVolume(MixerVolume(volume)); }

  void SetPaused(bool paused) override {
    paused_ = paused;
    if (paused) {
      Mix_Pause(-1);
    } else {
      Mix_Resume(-1);
    }
  }

 private:
  /// Holds on to its clip until it is used again, since the mixer reads it on another thread.
  struct Channel {
    Playback playback = 0;
    AudioClipPtr clip;
    Mix_Chunk chunk{};
  };

  int ChannelOf(Playback playback) const {
    const auto* found = std::ranges::find(channels_, playback, &Channel::playback);
    return found == channels_.end() ? -1 : static_cast<int>(found - channels_.begin());
  }

  std::array<Channel, kChannels> channels_;
  Playback lastPlayback_ = 0;
  bool paused_ = false;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
  const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // No change of format is allowed, so SDL converts for whatever the hardware wants.
  if (initialised &&
      Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0) {
    return std::make_unique<MixerDevice>();
  }
  LogInfo("Playing without sound: {}", SDL_GetError());
  if (initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

}  // namespace wrigglet
