/*
 * Times frames from the step to the end of the drawing, flat out in PlayFrame or paced in
 * PlayCapped, while GlancingGame draws only some of the frames it steps.
 */
#include "bench/drawn_game.h"

#include <chrono>
#include <thread>
#include <utility>

#include <GLES3/gl3.h>

#include "app/launch.h"
#include "bench/meters.h"
#include "engine/world/world.h"

namespace wrigglet {

double DrawnGame::PlayFrame() {
  CollectRewards();
  const Stopwatch watch;
  StepWorld();
  renderer.Draw(size);
  // Waits for the GL work, which could otherwise run on after the clock is read.
  glFinish();
  return watch.Milliseconds();
}

std::vector<double> DrawnGame::PlayCapped(Seconds time) {
  const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(Player::kStep));
  std::vector<double> frames;
  for (const double end = GameTime() + time.count(); GameTime() < end;) {
    // Set before the frame, so that a frame of 5 ms sleeps only for the rest of the period.
    const auto due = std::chrono::steady_clock::now() + period;
    frames.push_back(PlayFrame());
    std::this_thread::sleep_until(due);
  }
  return frames;
}

void GlancingGame::StepFrame() {
  constexpr int kFramesBetweenGlances = 600;
  DrawnGame::StepFrame();
  if (!IsFirstScreenShown()) return;
  const Screen screen = CurrentScreen();
  // `screen_` starts empty, so the first screen counts as new.
  const bool isNew = std::exchange(screen_, screen) != screen;
  if (isNew || World::Current().Frame() % kFramesBetweenGlances == 0) renderer.Draw(size);
  if (isNew) ScreenCameUp(screen);
}

}  // namespace wrigglet
