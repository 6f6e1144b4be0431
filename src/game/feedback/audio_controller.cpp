#include "game/feedback/audio_controller.h"

#include <algorithm>
#include <string_view>

#include "art/sound/sound_library.h"
#include "core/variable_manager.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "engine/world/world.h"
#include "game/game_controller.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

/// In the order of `AudioType`.
constexpr std::array<std::string_view, AudioController::kAudioTypes> kSounds{
    "button",         "level_complete", "eat_1",   "collect", "music",    "upgrade",     "no_coin",
    "number_upgrade", "crow_come",      "crow_go", "toilet",  "fly_come", "chicken_come"};
constexpr std::array kBites{"eat_1", "eat_2", "eat_3", "eat_4"};

/// A sound from the edge of the screen is heard halfway to that side, so that a bird is still heard
/// to move while it is off the screen; from further out it is heard from the side, but never from
/// one loudspeaker alone.
constexpr float kFarthestPan = 0.9F;
/// In seconds: makers that start one sound within this of each other are heard as one.
constexpr double kTogether = 0.1;

/// Where a point of the canvas is heard, from -1, left, to 1, right.
float PanOf(Vec3 canvasPoint) {
  return std::clamp(canvasPoint.x / Canvas::Size().x, -kFarthestPan, kFarthestPan);
}

/// Where a thing in the level is heard.
float PanOf(const Node& maker) {
  return PanOf(Canvas::FromWorld(*Ui().viewCam1, maker.Global().position));
}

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

void AudioController::PlaySound(AudioType audioType) { Play(audioType, nullptr); }

void AudioController::PlaySound(AudioType audioType, Ref<Node> maker) {
  Play(audioType, std::move(maker));
}

void AudioController::Play(AudioType audioType, Ref<Node> maker) {
  const bool isEffect = audioType >= AudioType::Button && audioType <= AudioType::ChickenCome &&
                        audioType != AudioType::Bg;
  if (!isEffect || !VariableManager::Instance().IsSoundOn) return;

  AudioSource& source = Source(audioType);
  if (audioType == AudioType::MaggotEat) source.clip = Rng().Pick(eatAudioClips);
  Place(audioType, std::move(maker));
  source.Play();
  if (audioType == AudioType::UpgradeBtn) upgradeBtnSound2->Play();
}

void AudioController::Place(AudioType audioType, Ref<Node> maker) {
  Makers& makers = makers_[static_cast<int>(audioType)];
  const double now = World::Current().UnscaledTime();
  if (!maker || now - makers.started >= kTogether) {
    makers.nodes.clear();
    makers.started = now;
  }
  if (maker) makers.nodes.push_back(std::move(maker));
  // The coins of a collection fly to the counter.
  if (audioType == AudioType::Collect) Source(audioType).pan = PanOf(Ui().coinTarget->Position());
  Follow(audioType);
}

void AudioController::Update() {
  for (int type = 0; type < kAudioTypes; ++type) {
    if (!allAudios[type]->IsPlaying()) makers_[type].nodes.clear();
    Follow(static_cast<AudioType>(type));
  }
}

void AudioController::Follow(AudioType audioType) {
  std::vector<Ref<Node>>& nodes = makers_[static_cast<int>(audioType)].nodes;
  std::erase_if(nodes, [](const Ref<Node>& node) { return !node; });
  // Once the last of them has gone the sound stays where it was last heard.
  if (nodes.empty()) return;
  float pan = 0;
  for (const Ref<Node>& node : nodes) pan += PanOf(*node);
  Source(audioType).pan = pan / static_cast<float>(nodes.size());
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
void PlaySound(AudioType audioType, Ref<Node> maker) {
  Game().audioCon->PlaySound(audioType, std::move(maker));
}

}  // namespace wrigglet
