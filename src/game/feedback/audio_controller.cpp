#include "game/feedback/audio_controller.h"

#include <string_view>

#include "art/sound/sound_library.h"
#include "core/variable_manager.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/world/world.h"
#include "game/game_controller.h"

namespace wrigglet {
namespace {

/// In the order of `AudioType`.
constexpr std::array<std::string_view, AudioController::kAudioTypes> kSounds{
    "button",         "level_complete", "eat_1",   "collect", "music",    "upgrade",     "no_coin",
    "number_upgrade", "crow_come",      "crow_go", "toilet",  "fly_come", "chicken_come"};
constexpr std::array kBites{"eat_1", "eat_2", "eat_3", "eat_4"};

AudioSource& AddSource(Node& node, std::string_view sound) {
  auto& source = node.Add<AudioSource>();
  source.clip = LoadSound(sound);
  return source;
}

}  // namespace

void AudioController::Awake() {
  for (int type = 0; type < kAudioTypes; ++type)
    allAudios[type] = AddSource(GetNode(), kSounds[type]);
  Source(AudioType::Bg).loop = true;
  upgradeBtnSound2 = AddSource(GetNode(), "upgrade_2");
  for (const char* bite : kBites) eatAudioClips.push_back(LoadSound(bite));
}

void AudioController::PlaySound(AudioType audioType) {
  const bool isEffect = audioType >= AudioType::Button && audioType <= AudioType::ChickenCome &&
                        audioType != AudioType::Bg;
  if (!isEffect || !VariableManager::Instance().IsSoundOn) return;

  AudioSource& source = Source(audioType);
  if (audioType == AudioType::MaggotEat) source.clip = Rng().Pick(eatAudioClips);
  source.Play();
  if (audioType == AudioType::UpgradeBtn) upgradeBtnSound2->Play();
}

void AudioController::PlayMusic() {
  if (VariableManager::Instance().IsMusicOn) Source(AudioType::Bg).Play();
}

void AudioController::StopMusic() { Source(AudioType::Bg).Stop(); }

void AudioController::PauseSound(bool isPause) {
  LogInfo("PauseSound");
  World::Current().Service<Audio>().SetListenerVolume(isPause ? 0 : 1);
}

AudioSource& AudioController::Source(AudioType audioType) const {
  return *allAudios[static_cast<int>(audioType)];
}

void PlaySound(AudioType audioType) { Game().audioCon->PlaySound(audioType); }

}  // namespace wrigglet
