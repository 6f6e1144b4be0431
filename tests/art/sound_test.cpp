/*
 * Follows sound from recipe text through the score and the synthesised samples to the mixer's
 * output. The early tests use tiny recipes whose notes or pitch can be worked out by hand; the
 * later ones load the shipped sounds and hold their loudness, length and edges to limits. The last
 * test mixes many of them together over two stretches of time and checks the sum, since sounds
 * that are fine alone may be too loud at once.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <span>

#include <gmock/gmock.h>

#include "art/sound/recipe.h"
#include "art/sound/sound_library.h"
#include "art/sound/synthesiser.h"
#include "engine/audio/mixer.h"
#include "engine/base/assets.h"
#include "support/test_world.h"

namespace wrigglet {
namespace {

using testing::FieldsAre;
using testing::FloatNear;

// Needs at least one sample. Negating and the unary plus both promote to int, so the lowest
// sample, -32768, gives 32768 without overflow and std::max gets two arguments of one type.
int Peak(std::span<const std::int16_t> samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  return std::max(-lowest, +highest);
}

Samples SamplesOf(std::string_view recipe) { return Synthesise(ParseRecipe(recipe, "test")); }

TEST(Recipe, PlacesNotesByStepsHoldsPhrasesAndSwing) {
  // Steps are .5 s long. The F sharp on step 1 would start at .5, but swing moves it to .75; two
  // holds carry it to the end of step 3 at 2, so it lasts 1.25. The repeat comes 2 s later. The C4
  // starts at 1 and ends where the swung step 3 begins, at 1.75.
  const Score score = ParseRecipe(R"(
tempo 60  # a beat a second
swing 0.75
bar 2
voice a step=0.5
phrase p . F#4>Bb3*0.5 - -
a: $p | x2
a: @1 C4)",
                                  "test");
  const auto about = [](float value) { return FloatNear(value, 1e-4F); };
  EXPECT_THAT(score.notes,
              testing::ElementsAre(FieldsAre(0, about(0.75F), about(1.25F), 66, 58, 0.5F),
                                   FieldsAre(0, about(2.75F), about(1.25F), 66, 58, 0.5F),
                                   FieldsAre(0, about(1), about(0.75F), 60, 60, 1)));
}

TEST(Recipe, MistakesNameTheirFileAndLine) {
  for (const std::string mistake :
       {"a: H4", "a: C", "a: C4>", "b: C4", "a: C4 |", "a: $p", "a: C4 x9999", "a: @500 C4",
        "a: @1 C4 x2", "voice a", "voice b hum=1", "voice b decay=0", "voice b gain=nan",
        "voice b bend=1", "voice b wave", "peak 2", "volume 1", "tempo", "# and no note at all"}) {
    EXPECT_THAT([&] { ParseRecipe("voice a\n\n" + mistake, "bad.sound"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("bad.sound:3:")))
        << mistake;
  }
}

TEST(Synthesiser, IsInTune) {
  for (const std::string wave : {"sine", "saw"}) {
    const Samples samples = SamplesOf("voice a sustain=1 wave=" + wave + "\na: A4 -");
    int cycles = 0;
    // Each rise through zero counts as one cycle, so a second of A4 has 440. The loop reads one
    // sample past the first second, which the note must therefore outlast.
    for (int i = 1; i <= kSampleRate; ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
    EXPECT_NEAR(cycles, 440, 1) << wave;
  }
}

TEST(Synthesiser, ALoopIsExactlyWhatPlayingOnWouldSoundLike) {
  const std::string voice = "room 0.5\nvoice a step=0.5 decay=0.6 release=0.7\n";
  const Samples loop = SamplesOf("loop 2\n" + voice + "a: C4 . . G4");
  const Samples onAndOn = SamplesOf(voice + "a: C4 . . G4 x3");
  ASSERT_EQ(loop.size(), SampleCount(2));
  // The loop is compared with the second of three passes, where the release and the room's echo of
  // the first pass still sound. A loop that began in silence would differ at its start.
  for (std::size_t i = 0; i < loop.size(); ++i) ASSERT_NEAR(loop[i], onAndOn[loop.size() + i], 8);
}

TEST(Sounds, EachIsAudibleLeavesRoomForOthersAndDoesNotClick) {
  constexpr int kFullScale = 32767;
  const TestWorld world;
  int sounds = 0;
  for (const std::filesystem::path file : ListAssets("sounds")) {
    if (file.extension() != ".sound") continue;
    SCOPED_TRACE(file);
    ++sounds;
    const AudioClipPtr clip = LoadSound(file.stem().string());
    const std::span samples(clip->samples.Get());
    EXPECT_EQ(samples.size(), SampleCount(clip->seconds));
    // Between 5 and 35 percent of full scale: loud enough to hear, with room left to add others.
    EXPECT_GT(Peak(samples), kFullScale / 20);
    EXPECT_LT(Peak(samples), kFullScale * 0.35);
    if (clip->name.ends_with("music")) {
      EXPECT_GT(clip->seconds, 30);
      // Music runs on from its last sample to its first, so the two must nearly agree or the seam
      // would click.
      EXPECT_NEAR(samples.back(), samples.front(), kFullScale * 0.01);
    } else {
      // Other sounds start from silence and end in it: these samples stay below 32 of 32767.
      EXPECT_LT(std::max(Peak(samples.first(2)), Peak(samples.last(20))), kFullScale / 1000);
    }
  }
  // An empty listing would otherwise pass.
  EXPECT_GT(sounds, 0);
  EXPECT_THROW(LoadSound("none_such"), AssetError);
}

/// The loudest sample of each channel, and how far apart the two are at most.
struct Stretch {
  int leftPeak = 0;
  int rightPeak = 0;
  int widestGap = 0;
  /// How much louder the left is than the right, in power.
  double leftOverRight = 0;
};

/// A level at its busiest, mixed as the game mixes it: the tune, a colony biting as fast as the eat
/// sound may start again, and then every other effect at once while a crow flies across.
TEST(Sounds, ABusyLevelStaysUnderTheCeilingAndIsStereoOnlyWhereSomethingMoves) {
  constexpr std::size_t kBlock = 1024;
  constexpr double kBiteEvery = 0.09;
  const TestWorld world;
  Mixer mixer;
  mixer.Start(LoadSound("music"), 1, 0, true);
  const std::array bites{LoadSound("eat_1"), LoadSound("eat_2"), LoadSound("eat_3"),
                         LoadSound("eat_4")};
  Mixer::Playback bite = 0;
  double nextBite = 0;
  double time = 0;
  std::optional<Mixer::Playback> crow;
  // Time, the next bite and the crow live outside the lambda, so a second call carries on where
  // the first stopped and the tune plays through.
  const auto play = [&](double seconds) {
    Stretch stretch;
    double power = 0;
    for (const double end = time + seconds; time < end; time += double{kBlock} / kSampleRate) {
      if (time >= nextBite) {
        mixer.Stop(bite);
        // The bite times times 100 run about 0, 9, 18, 27, which modulo 4 picks the four clips in
        // turn.
        bite = mixer.Start(bites[static_cast<std::size_t>(nextBite * 100) % bites.size()], 1, 0,
                           false);
        nextBite += kBiteEvery;
      }
      // From off the screen on the left to the middle, as the game hears a crow fly in.
      if (crow) mixer.SetPan(*crow, static_cast<float>(std::min(0.0, time - 5.5 - 0.9)));
      std::array<std::int16_t, kBlock * Mixer::kChannels> frames{};
      mixer.Render(frames);
      for (std::size_t i = 0; i < frames.size(); i += Mixer::kChannels) {
        const int left = frames[i];
        const int right = frames[i + 1];
        stretch.leftPeak = std::max(stretch.leftPeak, std::abs(left));
        stretch.rightPeak = std::max(stretch.rightPeak, std::abs(right));
        stretch.widestGap = std::max(stretch.widestGap, std::abs(left - right));
        // A product of two samples is at most 2 to the 30th and fits an int; the running sum does
        // not, hence the double.
        power += static_cast<double>(left * left) - right * right;
      }
    }
    stretch.leftOverRight = power;
    return stretch;
  };
  const int ceiling = std::lround(Mixer::kCeiling * 32767);

  const Stretch chewing = play(5.5);
  EXPECT_LE(std::max(chewing.leftPeak, chewing.rightPeak), ceiling);
  EXPECT_GT(chewing.leftPeak, ceiling / 4);
  // Everything so far is started in the centre, so both channels must be identical.
  EXPECT_EQ(chewing.widestGap, 0);

  // From here on each block also sets the crow's pan. That begins near the -.9 given here and
  // reaches the centre .9 s later, which is why the left side carries more power below.
  crow = mixer.Start(LoadSound("crow_come"), 1, -0.9F, false);
  mixer.Start(LoadSound("collect"), 1, -0.1F, false);
  for (const char* effect : {"level_complete", "chicken_come", "fly_come", "upgrade", "upgrade_2",
                             "number_upgrade", "toilet", "button", "no_coin"}) {
    mixer.Start(LoadSound(effect), 1, 0, false);
  }
  const Stretch everything = play(2.5);
  EXPECT_LE(std::max(everything.leftPeak, everything.rightPeak), ceiling);
  EXPECT_GT(everything.widestGap, ceiling / 10);
  EXPECT_GT(everything.leftOverRight, 0);
}

}  // namespace
}  // namespace wrigglet
