/*
 * Checks playback at two levels: an audio source in a stepped world, heard by a fake device that
 * records calls, and the real device, whose mix SDL writes to a file that the test reads back. The
 * source reaches the device through the world's audio service, which owns it once attached and can
 * also do without one. Clips are half a second long, and their samples may be made later than the
 * first play.
 */
#include "engine/audio/audio.h"

#include <fstream>
#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "support/test_world.h"

namespace wrigglet {
namespace {

// Hands out 1, 2, 3 as playbacks, so the last one is also the number of starts. Setting a volume
// or pan on a playback that was not started throws from `at` and fails the test.
class FakeDevice final : public AudioDevice {
 public:
  Playback Start(AudioClipPtr /*clip*/, float volume, float pan, bool /*loop*/) override {
    volumes[++starts] = volume;
    pans[starts] = pan;
    return starts;
  }
  void Stop(Playback playback) override { volumes.erase(playback); }
  void SetVolume(Playback playback, float volume) override { volumes.at(playback) = volume; }
  void SetPan(Playback playback, float pan) override { pans.at(playback) = pan; }
  void SetMasterVolume(float /*volume*/) override {}
  void SetPaused(bool /*paused*/) override {}

  Playback starts = 0;
  /// Of what has been started and not stopped.
  std::map<Playback, float> volumes;
  std::map<Playback, float> pans;
};

FakeDevice& AttachFakeDevice(TestWorld& world) {
  auto device = std::make_unique<FakeDevice>();
  // Taken before the move: the object stays where it is on the heap, and the reference lasts as
  // long as the service keeps the device.
  FakeDevice& fake = *device;
  world->Service<Audio>().Attach(std::move(device));
  return fake;
}

AudioClipPtr Clip(Deferred<Samples> samples) {
  return std::make_shared<AudioClip>(AudioClip{"clip", 0.5F, std::move(samples)});
}

TEST(AudioSource, WithoutADeviceItKeepsTimeAndSynthesisesNothing) {
  TestWorld world;
  // Making the samples fails the test. Time alone ends the clip: it plays at 0.4 s and is over at
  // 0.6 s.
  auto& source = world.AddNode().Add<AudioSource>(Clip(Deferred<Samples>([] {
    ADD_FAILURE();
    return Samples{};
  })));
  source.Play();
  world.Wait(0.4s);
  EXPECT_TRUE(source.IsPlaying());
  world.Wait(0.2s);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  world.Wait(2s);
  EXPECT_TRUE(source.IsPlaying());
  Hide(source);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(world->Service<Audio>().TimesPlayed("clip"), 2);
}

TEST(AudioSource, ATuneStartsOnceItIsMadeFollowsItsVolumeAndEndsWithItsNode) {
  TestWorld world;
  const FakeDevice& device = AttachFakeDevice(world);
  std::promise<Samples> synthesis;
  auto& source = world.AddNode().Add<AudioSource>(
      Clip(Deferred<Samples>([made = synthesis.get_future().share()] { return made.get(); })));
  source.loop = true;
  source.Play();
  world.Wait(1s);
  EXPECT_EQ(device.starts, 0);

  synthesis.set_value({});
  // Blocks until the samples are made, so that the next step is sure to find them and start
  // playback 1.
  source.clip->samples.Get();
  world.Step();
  source.volume = 0.25F;
  source.pan = -0.5F;
  world.Step();
  EXPECT_THAT(device.volumes, testing::ElementsAre(testing::Pair(1, 0.25F)));
  EXPECT_THAT(device.pans, testing::ElementsAre(testing::Pair(1, -0.5F)));

  source.GetNode().Destroy();
  world.Step();
  EXPECT_THAT(device.volumes, testing::IsEmpty());
}

TEST(AudioSource, AWholeColonyBitingNeitherPilesUpNorBuzzes) {
  TestWorld world;
  const FakeDevice& device = AttachFakeDevice(world);
  auto& source = world.AddNode().Add<AudioSource>(Clip(Deferred<Samples>::Of({})));
  // 9000 plays in 60 frames may lead to about ten starts, and a new start replaces the one before
  // it, leaving a single playback.
  for (int frame = 0; frame < 60; ++frame) {
    for (int maggot = 0; maggot < 150; ++maggot) source.Play();
    world.Step();
  }
  EXPECT_EQ(device.volumes.size(), 1);
  EXPECT_THAT(device.starts, testing::AllOf(testing::Ge(8), testing::Le(12)));
}

TEST(AudioDevice, IsAbsentWhereThereIsNoDriver) {
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  EXPECT_EQ(OpenAudioDevice(), nullptr);
}

/// Whether the recording comes to end in a frame of about these levels, once the mixer has caught
/// up.
bool MixSettlesAt(const std::filesystem::path& recording, float left, float right) {
  for (int tries = 0; tries < 2000; ++tries) {
    // Opened anew on each try to see what has been written since. While the file is shorter than
    // one frame the read fails and another try follows 5 ms later, for about ten seconds in all.
    std::ifstream file(recording, std::ios::binary);
    std::array<std::int16_t, Mixer::kChannels> last{};
    file.seekg(-static_cast<int>(sizeof last), std::ios::end)
        .read(reinterpret_cast<char*>(last.data()), sizeof last);
    if (file && std::abs(last[0] - left) <= 1 && std::abs(last[1] - right) <= 1) return true;
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

TEST(AudioDevice, MixesLoopsPlacesPausesAndStops) {
  const TempFolder folder;
  const auto recording = folder.path / "mix.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  const auto device = OpenAudioDevice();
  ASSERT_NE(device, nullptr);

  // Quiet enough that the limiter leaves it alone.
  const AudioClipPtr hum = Clip(Deferred<Samples>::Of(Samples(100, 1000)));
  // A centred sound gives each side the square root of a half; a hard pan gives one side the full
  // level and the other none.
  const float centre = 1000 * Mixer::kGain * std::sqrt(0.5F);
  const auto loud = device->Start(hum, 1, 0, true);
  const auto left = device->Start(hum, 0.5F, -1, true);
  EXPECT_TRUE(MixSettlesAt(recording, centre + 500 * Mixer::kGain, centre));
  device->SetPan(left, 1);
  EXPECT_TRUE(MixSettlesAt(recording, centre, centre + 500 * Mixer::kGain));
  device->SetPaused(true);
  EXPECT_TRUE(MixSettlesAt(recording, 0, 0));
  device->SetPaused(false);
  device->Stop(loud);
  EXPECT_TRUE(MixSettlesAt(recording, 0, 500 * Mixer::kGain));
  device->SetMasterVolume(0);
  EXPECT_TRUE(MixSettlesAt(recording, 0, 0));
  device->SetMasterVolume(1);
}

}  // namespace
}  // namespace wrigglet
