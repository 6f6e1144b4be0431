#include <algorithm>
#include <cstdlib>
#include <span>

#include <gmock/gmock.h>

#include "art/sound/recipe.h"
#include "art/sound/sound_library.h"
#include "art/sound/synthesiser.h"
#include "engine/base/assets.h"
#include "support/test_world.h"

namespace wrigglet {
namespace {

using testing::FieldsAre;
using testing::FloatNear;

int Peak(std::span<const std::int16_t> samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  return std::max(-lowest, +highest);
}

Samples SamplesOf(std::string_view recipe) { return Synthesise(ParseRecipe(recipe, "test")); }

TEST(Recipe, PlacesNotesByStepsHoldsPhrasesAndSwing) {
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
    for (int i = 1; i <= kSampleRate; ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
    EXPECT_NEAR(cycles, 440, 1) << wave;
  }
}

TEST(Synthesiser, ALoopIsExactlyWhatPlayingOnWouldSoundLike) {
  const std::string voice = "room 0.5\nvoice a step=0.5 decay=0.6 release=0.7\n";
  const Samples loop = SamplesOf("loop 2\n" + voice + "a: C4 . . G4");
  const Samples onAndOn = SamplesOf(voice + "a: C4 . . G4 x3");
  ASSERT_EQ(loop.size(), SampleCount(2));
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
    EXPECT_GT(Peak(samples), kFullScale / 20);
    EXPECT_LT(Peak(samples), kFullScale * 0.35);
    if (clip->name.ends_with("music")) {
      EXPECT_GT(clip->seconds, 30);
      EXPECT_NEAR(samples.back(), samples.front(), kFullScale * 0.01);
    } else {
      EXPECT_LT(std::max(Peak(samples.first(2)), Peak(samples.last(20))), kFullScale / 1000);
    }
  }
  EXPECT_GT(sounds, 0);
  EXPECT_THROW(LoadSound("none_such"), AssetError);
}

}  // namespace
}  // namespace wrigglet
