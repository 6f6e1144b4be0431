#include "engine/audio/audio_device.h"

#include <mutex>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/mixer.h"
#include "engine/base/log.h"

namespace wrigglet {
namespace {

/// 23 ms: quick enough to follow a tap, and long enough to ride out a busy frame.
constexpr int kBufferSamples = 1024;

/// SDL_mixer opens the device and converts for whatever the hardware wants. The mixing is the
/// game's own: the library's adds up in 16 bits, so a busy moment clips, and it cannot hold peaks
/// down.
class MixerDevice final : public AudioDevice {
 public:
  MixerDevice() {
    Mix_AllocateChannels(0);
    Mix_HookMusic(&MixerDevice::Fill, this);
  }
  ~MixerDevice() override {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;

  Playback Start(AudioClipPtr clip, float volume, float pan, bool loop) override {
    const std::scoped_lock lock(mutex_);
    return mixer_.Start(std::move(clip), volume, pan, loop);
  }

  void Stop(Playback playback) override {
    const std::scoped_lock lock(mutex_);
    mixer_.Stop(playback);
  }

  void SetVolume(Playback playback, float volume) override {
    const std::scoped_lock lock(mutex_);
    mixer_.SetVolume(playback, volume);
  }

  void SetPan(Playback playback, float pan) override {
    const std::scoped_lock lock(mutex_);
    mixer_.SetPan(playback, pan);
  }

  void SetMasterVolume(float volume) override {
    const std::scoped_lock lock(mutex_);
    mixer_.SetMasterVolume(volume);
  }

  void SetPaused(bool paused) override {
    const std::scoped_lock lock(mutex_);
    mixer_.SetPaused(paused);
  }

 private:
  /// On the sound thread.
  static void Fill(void* device, Uint8* stream, int bytes) {
    auto& self = *static_cast<MixerDevice*>(device);
    const std::scoped_lock lock(self.mutex_);
    self.mixer_.Render({reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
  }

  std::mutex mutex_;
  Mixer mixer_;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
  const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // No change of format is allowed, so SDL converts for whatever the hardware wants.
  if (initialised && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, Mixer::kChannels,
                                         kBufferSamples, nullptr, 0) == 0) {
    return std::make_unique<MixerDevice>();
  }
  LogInfo("Playing without sound: {}", SDL_GetError());
  if (initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

}  // namespace wrigglet
