// What a frame of a level costs to draw, in triangles and draw calls.
#include "engine/draw/graphics.h"
#include "engine/draw/renderer.h"
#include "support/test_level.h"

namespace wrigglet {
namespace {

class DrawBudget : public testing::Test {
 protected:
  /// Of an ordinary frame: the first one also draws the scenery and the portraits, which are kept.
  DrawCounts Cost() {
    constexpr glm::ivec2 kThumbnail{54, 96};
    renderer_.Screenshot(kThumbnail);
    renderer_.Screenshot(kThumbnail);
    return renderer_.Counts();
  }

 private:
  // Declared before the renderer, so it is created first and destroyed last.
  Graphics graphics_{{.visible = false}};
  Renderer renderer_;
};

TEST_F(DrawBudget, HoldsForEveryObjectAtEveryStage) {
  constexpr int kStages = 10;
  for (const std::string& kind : EveryKind()) {
    TestLevel level(kind);
    for (int i = 0; i < 21; ++i) level.Start();
    level.Wait(1s);
    int most = 0;
    for (int stage = 0; stage < kStages; ++stage) {
      // Multiplying before dividing keeps the steps even: of 25 parts, stage 3 hides 7. Stage 0
      // hides none and the last stage nine tenths, so the object is never gone altogether.
      for (int part = 0; part < level.Object().partsCount * stage / kStages; ++part) {
        level.Part(part).Hide();
      }
      // The peak counts, as hiding parts may uncover others and need not make a frame cheaper.
      most = std::max(most, Cost().triangles);
    }
    // A lower bound, since an object that failed to draw would pass the upper one with ease.
    EXPECT_GT(most, 10'000) << kind << " was not drawn";
    EXPECT_LE(most, 60'000) << kind;
  }
}

TEST_F(DrawBudget, HoldsForAFullColonyInAFeverWithAWaveFliesAndToilets) {
  // The save brings 150 maggots and three flies, and the remote settings add the toilets.
  TestGame game({.save = PastTutorials({{"currentMaggotNo0", IdleCurrency(150).ToStoredText()},
                                        {"IsGrowFlyActive", 1},
                                        {"UnlockedFlyTexture", "0,2,5"},
                                        {"TotalFlyNo", 3},
                                        {"currentFlyNo", 3},
                                        {"Timer0", 300},
                                        {"Timer1", 300},
                                        {"Timer2", 300}}),
                 .remote = R"({"IsToiletOn": 1, "FeverModeFrequency": 31, "ShowCrowAnim": 0,
                    "ShowChickenAnim": 0, "DanceDollarFrequency": 9999,
                    "AllBubbleInterval": 9999, "interstitialStartTime": 9999})"});
  DrawCounts most;
  int mostMaggots = 0;
  const auto watch = [&](int seconds) {
    for (int second = 0; second < seconds; ++second) {
      const DrawCounts cost = Cost();
      // The two peaks are kept apart and may come from different frames, so together they can be
      // stricter than any single frame.
      most = {std::max(most.drawCalls, cost.drawCalls), std::max(most.triangles, cost.triangles)};
      mostMaggots = std::max(mostMaggots, CountMaggots());
      game.Wait(1s);
    }
  };
  game.Until("RVIdleSpecialMaggot", 60s);
  watch(1);  // Under the offer's panel.
  game.Tap("RVIdleSpecialMaggot");
  // These 120 and the 150 from the save make up the 270 that the assertion below asks for.
  GameData::Instance().bonusMaggotNo = 120;
  Game().spawner->GeneralSpecialMaggot();
  watch(20);

  // Stops the test here if the crowd never reached its full size, because the limits would then
  // prove nothing.
  ASSERT_TRUE(mostMaggots == 270 && CountFlies() == 3) << "the level is too quiet";
  constexpr int kFliesAndToilets = 10'000;
  // Flies and toilets get an allowance of their own, which makes the limit 140,000 triangles.
  EXPECT_LE(most.triangles, 130'000 + kFliesAndToilets);
  EXPECT_LE(most.drawCalls, 60);
}

}  // namespace
}  // namespace wrigglet
