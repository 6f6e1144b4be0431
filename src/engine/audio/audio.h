// The world's ear. Reach it as `World::Current().Service<Audio>()`. It is silent until the app
// attaches a device, and the game plays the same either way.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_device.h"

namespace wrigglet {

class Audio {
 public:
  /// Call before the first scene loads. `device` may be null.
  void Attach(std::unique_ptr<AudioDevice> device) { device_ = std::move(device); }
  AudioDevice* Device() const { return device_.get(); }

  /// From 0 to 1, over every source's own volume.
  void SetListenerVolume(float volume);
  float ListenerVolume() const { return listenerVolume_; }

  /// Holds every sound where it is while the app is in the background.
  void SetPaused(bool paused);

  void CountPlay(const AudioClip& clip) { ++timesPlayed_[clip.name]; }
  /// How often a clip of this name has been started, heard or not.
  int TimesPlayed(std::string_view clipName) const;

 private:
  std::unique_ptr<AudioDevice> device_;
  float listenerVolume_ = 1;
  std::map<std::string, int, std::less<>> timesPlayed_;
};

}  // namespace wrigglet
