/*
 * Passes volume and pause on to the device when one is attached; play counts need no device and
 * are kept by clip name.
 */
#include "engine/audio/audio.h"

namespace wrigglet {

void Audio::SetListenerVolume(float volume) {
  listenerVolume_ = volume;
  if (device_) device_->SetMasterVolume(volume);
}

void Audio::SetPaused(bool paused) {
  if (device_) device_->SetPaused(paused);
}

int Audio::TimesPlayed(std::string_view clipName) const {
  const auto found = timesPlayed_.find(clipName);
  return found == timesPlayed_.end() ? 0 : found->second;
}

}  // namespace wrigglet
