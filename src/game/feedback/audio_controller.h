// Plays the game's sound effects and its music, unless the player has switched them off. Most are
// heard from the middle; coins chink toward the counter, and a bird is heard where it flies.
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
  /// The same, heard from wherever `maker` is on the screen while the sound lasts. Makers of one
  /// sound that start it together are heard together, from between them.
  void PlaySound(AudioType audioType, Ref<Node> maker);
  void PlayMusic();
  void StopMusic();
  /// Mutes everything, or lets it be heard again.
  static void PauseSound(bool isPause);

 private:
  void Awake() override;
  void Update() override;
  void Play(AudioType audioType, Ref<Node> maker);
  /// Remembers what the sound comes from, and places it there.
  void Place(AudioType audioType, Ref<Node> maker);
  void Follow(AudioType audioType);
  AudioSource& Source(AudioType audioType) const;

  std::array<Ref<AudioSource>, kAudioTypes> allAudios;
  std::vector<AudioClipPtr> eatAudioClips;
  Ref<AudioSource> upgradeBtnSound2;

  /// What each sound follows across the screen, and when it was last started, by the unscaled
  /// clock.
  struct Makers {
    std::vector<Ref<Node>> nodes;
    double started = -1;
  };
  std::array<Makers, kAudioTypes> makers_;
};

/// Through the game scene's `AudioController`.
void PlaySound(AudioType audioType);
void PlaySound(AudioType audioType, Ref<Node> maker);

}  // namespace wrigglet
