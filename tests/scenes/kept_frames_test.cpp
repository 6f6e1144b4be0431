// A frame paints again only what has changed since the one before; it must look exactly as if it
// had been painted whole.
#include <utility>

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/idle_currency.h"
#include "drive/autoplay.h"
#include "engine/draw/graphics.h"
#include "engine/draw/renderer.h"
#include "support/test_game.h"

namespace wrigglet {
namespace {

constexpr glm::ivec2 kSize{270, 480};

/// What the window holds now, top row first.
Pixels ReadWindow() {
  Pixels pixels = Pixels::Blank(kSize.x, kSize.y);
  std::vector<std::uint8_t> rows(pixels.rgba.size());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadPixels(0, 0, kSize.x, kSize.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  const std::size_t rowBytes = rows.size() / kSize.y;
  for (int y = 0; y < kSize.y; ++y) {
    std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>((kSize.y - 1 - y) * rowBytes), rowBytes,
                pixels.rgba.begin() + static_cast<std::ptrdiff_t>(y * rowBytes));
  }
  return pixels;
}

/// Where two pictures differ, or nothing.
std::string Differences(const Pixels& seen, const Pixels& whole) {
  glm::ivec2 low{kSize};
  glm::ivec2 high{-1};
  int count = 0;
  for (int y = 0; y < kSize.y; ++y) {
    for (int x = 0; x < kSize.x; ++x) {
      if (seen.At(x, y) == whole.At(x, y)) continue;
      ++count;
      low = glm::min(low, {x, y});
      high = glm::max(high, {x, y});
    }
  }
  if (count == 0) return {};
  return fmt::format("{} pixels differ, from ({}, {}) to ({}, {})", count, low.x, low.y, high.x,
                     high.y);
}

/// Draws every frame of the game as the window does, and compares it with the same frame painted
/// whole by a renderer of its own, or a held frame with the one before. That one too paints every
/// frame that is not held, so that both place the same pictures at the same spots in their atlas.
class WatchedGame : public TestGame {
 public:
  using TestGame::TestGame;

  void StepFrame() override {
    TestGame::StepFrame();
    painted_.Draw(kSize);
    ++frame_;
    const bool isHeld = painted_.Counts().isHeld;
    Pixels seen = ReadWindow();
    const std::string differences =
        Differences(seen, isHeld ? lastSeen_ : whole_.Screenshot(kSize));
    ++compared_;
    held_ += isHeld ? 1 : 0;
    if (!differences.empty() && failures_++ < kFailuresShown) {
      ADD_FAILURE() << "frame " << frame_ << (isHeld ? ", held," : "") << " on the "
                    << NameOf(CurrentScreen()) << " screen: " << differences;
    }
    lastSeen_ = std::move(seen);
  }

  int Compared() const { return compared_; }
  int Held() const { return held_; }

 private:
  static constexpr int kFailuresShown = 5;

  Graphics graphics_{{.size = kSize, .visible = false}};
  Renderer painted_;
  Renderer whole_;
  Pixels lastSeen_;
  int frame_ = 0;
  int compared_ = 0;
  int held_ = 0;
  int failures_ = 0;
};

TEST(KeptFrames, LookAsIfPaintedWholeThroughPlayPanelsAndTheMap) {
  WatchedGame game({.save = PastTutorials({{"currentMaggotNo0", IdleCurrency(21).ToStoredText()},
                                           {"IsGrowFlyActive", 1},
                                           {"UnlockedFlyTexture", "0,2"},
                                           {"TotalFlyNo", 2},
                                           {"currentFlyNo", 2}}),
                    .screen = Vec2(kSize)});
  PlayFor(game, 15s);
  game.Until("BackMainScreen", 30s);
  game.Tap("BackMainScreen");
  game.Pass(3s);
  game.Tap("Racoon");
  game.Pass(4s);
  EXPECT_GT(game.Compared(), 1000);
  EXPECT_GT(game.Held(), 0) << "the cut from the zoom's blur into the animal";
}

}  // namespace
}  // namespace wrigglet
