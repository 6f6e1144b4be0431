/*
 * Checks the mixer by rendering short synthetic clips to interleaved 16-bit stereo and measuring
 * the samples. Each render carries on from where the last one stopped, so even a call whose result
 * is dropped matters: it lets time pass for a limiter or a clip. Expected levels are the clip's
 * level times the mixer's gain, volume and pan.
 */
#include "engine/audio/mixer.h"

#include <cmath>
#include <random>

#include <gmock/gmock.h>

namespace wrigglet {
namespace {

constexpr float kFullScale = 32767;

AudioClipPtr ClipOf(Samples samples) {
  // The length is read before the samples are moved into the clip.
  const float seconds = static_cast<float>(samples.size()) / kSampleRate;
  return std::make_shared<AudioClip>(
      AudioClip{"clip", seconds, Deferred<Samples>::Of(std::move(samples))});
}

/// Left and right, frame after frame.
std::vector<std::int16_t> Render(Mixer& mixer, double seconds) {
  std::vector<std::int16_t> frames(Mixer::kChannels * SampleCount(seconds));
  mixer.Render(frames);
  return frames;
}

int Peak(const std::vector<std::int16_t>& frames, int channel) {
  int peak = 0;
  for (std::size_t i = channel; i < frames.size(); i += Mixer::kChannels) {
    peak = std::max(peak, std::abs(static_cast<int>(frames[i])));
  }
  return peak;
}

TEST(Mixer, PlacesEachClipBetweenTheLoudspeakersAtEqualPower) {
  constexpr float kLevel = 1000;
  const float plain = kLevel * Mixer::kGain;
  for (const float pan : {-1.0F, -0.5F, 0.0F, 0.3F, 1.0F}) {
    SCOPED_TRACE(pan);
    Mixer mixer;
    mixer.Start(ClipOf(Samples(kSampleRate, kLevel)), 1, pan, false);
    const auto frames = Render(mixer, 0.5);
    const float left = frames[frames.size() - 2];
    const float right = frames.back();
    // Equal power means the squares of both sides add up to the same total at any pan. In the
    // centre each side gets the square root of a half, about 0.707 of the plain level.
    EXPECT_NEAR(std::hypot(left, right), plain, 2);
    EXPECT_NEAR(right - left, pan * plain, plain * 0.75F * std::abs(pan) + 2);
    EXPECT_EQ(left > right, pan < 0);
    EXPECT_EQ(std::min(left, right) < 1, std::abs(pan) == 1);
  }
}

TEST(Mixer, HoldsABusyMixUnderTheCeilingAndLeavesAQuietOneAlone) {
  Mixer mixer;
  std::minstd_rand random(3);
  std::uniform_int_distribution<int> loud(-32767, 32767);
  // More clips than there are voices, panned left, centre and right in turn, so that both channels
  // are overloaded.
  for (int voice = 0; voice < Mixer::kVoices + 4; ++voice) {
    Samples noise(kSampleRate / 4);
    for (auto& sample : noise) sample = static_cast<std::int16_t>(loud(random));
    mixer.Start(ClipOf(std::move(noise)), 1, voice % 3 - 1.0F, false);
  }
  const auto busy = Render(mixer, 0.3);
  for (const int channel : {0, 1})
    EXPECT_LE(Peak(busy, channel), std::lround(Mixer::kCeiling * kFullScale));

  // Once the limiter has let go, a quiet clip is heard at just its own level.
  Render(mixer, 3);
  mixer.Start(ClipOf(Samples(kSampleRate, 1000)), 0.5F, 0, false);
  const auto quiet = Render(mixer, 0.2);
  EXPECT_NEAR(quiet.back(), 500 * Mixer::kGain * std::sqrt(0.5F), 1);
}

TEST(Mixer, LoopsFadesOutWhatIsStoppedAndHoldsItsPlaceWhilePaused) {
  Mixer mixer;
  Samples ramp(kSampleRate / 10);
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(i % 1000 + 1);
  mixer.Start(ClipOf(ramp), 1, -1, true);
  const auto once = mixer.Start(ClipOf(ramp), 1, 1, false);
  const auto first = Render(mixer, 0.25);
  EXPECT_GT(Peak(first, 0), 0);
  // The clip on the right lasts 0.1 s and does not loop, so the last 0.1 s of the 0.25 s rendered
  // must be silent there.
  EXPECT_EQ(Peak({first.end() - 2 * SampleCount(0.1), first.end()}, 1), 0);

  mixer.SetPaused(true);
  EXPECT_EQ(Peak(Render(mixer, 0.1), 0), 0);
  mixer.SetPaused(false);
  std::vector<std::int16_t> joined = first;
  const auto resumed = Render(mixer, 0.05);
  joined.insert(joined.end(), resumed.begin(), resumed.end());
  // The ramp goes on from where it was, a step a sample, and starts over at the end of the clip.
  for (std::size_t i = first.size(); i < joined.size(); i += Mixer::kChannels) {
    const int step = joined[i] - joined[i - Mixer::kChannels];
    // One step of the ramp is one gain, give or take rounding. Negative steps are allowed because
    // the ramp drops from 1000 to 1 within the clip as well as at its end.
    ASSERT_TRUE(std::abs(step - Mixer::kGain) <= 1 || step < 0) << i;
  }

  // A stopped clip cannot be turned up again, and fades without a click.
  const auto hum = mixer.Start(ClipOf(Samples(100, 1000)), 1, 1, true);
  // This clip ended long ago, so stopping it by its old handle must do no harm.
  mixer.Stop(once);
  Render(mixer, 0.1);
  mixer.Stop(hum);
  mixer.SetVolume(hum, 1);
  const auto fading = Render(mixer, 0.1);
  int largestStep = 0;
  // Index 3 is the right sample of the second frame, the first one with a predecessor to compare.
  for (std::size_t i = 3; i < fading.size(); i += Mixer::kChannels) {
    largestStep = std::max(largestStep, std::abs(fading[i] - fading[i - Mixer::kChannels]));
  }
  // Steps below a hundredth of the level mean the fade takes more than 100 samples, and the silent
  // last 0.02 s means it is over within 0.08 s.
  EXPECT_LT(largestStep, 1000 * Mixer::kGain / 100);
  EXPECT_EQ(Peak({fading.end() - 2 * SampleCount(0.02), fading.end()}, 1), 0);
}

}  // namespace
}  // namespace wrigglet
