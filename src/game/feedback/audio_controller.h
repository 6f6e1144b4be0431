// Plays the game's sound effects and its music, unless the player has switched them off.
#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/world/component.h"

namespace wrigglet {

class AudioSource;

enum class AudioType {
  Button,
  LevelComplete,
  MaggotEat,
  Collect,
  Bg,
  UpgradeBtn,
  NoCoinBtn,
  ItemNoUpgradeBtn,
  CrowCome,
  CrowGo,
  MaggotToilet,
  FlyCome,
  ChickenCome,
};

class AudioController : public Component {
 public:
  static constexpr int kAudioTypes = static_cast<int>(AudioType::ChickenCome) + 1;

  /// `Bg` does nothing: the music runs only through `PlayMusic`.
  void PlaySound(AudioType audioType);
  void PlayMusic();
  void StopMusic();
  /// Mutes everything, or lets it be heard again.
  static void PauseSound(bool isPause);

 private:
  void Awake() override;
  AudioSource& Source(AudioType audioType) const;

  std::array<Ref<AudioSource>, kAudioTypes> allAudios;
  std::vector<AudioClipPtr> eatAudioClips;
  Ref<AudioSource> upgradeBtnSound2;
};

/// Through the game scene's `AudioController`.
void PlaySound(AudioType audioType);

}  // namespace wrigglet
