// A loudspeaker that keeps a log of what it is asked to play, and from where.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/world/world.h"

namespace wrigglet {

class SoundRecorder final : public AudioDevice {
 public:
  struct Heard {
    std::string clip;
    /// Where it was started, and each place that it was moved to.
    std::vector<float> pans;
  };

  /// Puts a recorder in place of the current world's loudspeaker.
  static SoundRecorder& Attach() {
    auto recorder = std::make_unique<SoundRecorder>();
    SoundRecorder& attached = *recorder;
    World::Current().Service<Audio>().Attach(std::move(recorder));
    return attached;
  }

  Playback Start(AudioClipPtr clip, float /*volume*/, float pan, bool /*loop*/) override {
    heard.push_back({clip->name, {pan}});
    return heard.size();
  }
  void Stop(Playback /*playback*/) override {}
  void SetVolume(Playback /*playback*/, float /*volume*/) override {}
  void SetPan(Playback playback, float pan) override { heard.at(playback - 1).pans.push_back(pan); }
  void SetMasterVolume(float /*volume*/) override {}
  void SetPaused(bool /*paused*/) override {}

  /// Every playing of the clip, in order.
  std::vector<Heard> Of(const std::string& clip) const {
    std::vector<Heard> found;
    for (const Heard& each : heard) {
      if (each.clip == clip) found.push_back(each);
    }
    return found;
  }

  std::vector<Heard> heard;
};

}  // namespace wrigglet
