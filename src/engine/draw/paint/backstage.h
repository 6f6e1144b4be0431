// The rehearsal once more, ahead of the frames: on threads of its own, each with an OpenGL context
// of its own. The driver keeps what it compiles in its cache on disk, where the frames' own
// rehearsal finds it, so the frames go on while the compiler works.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include <glm/ext/vector_int2.hpp>

namespace wrigglet {

class Backstage {
 public:
  /// Starts at once, for frames that draw a world of `worldSize`.
  explicit Backstage(glm::ivec2 worldSize);
  Backstage(const Backstage&) = delete;
  Backstage& operator=(const Backstage&) = delete;
  /// Waits for the rehearsal to end.
  ~Backstage();

  /// Also when it could not begin: a driver without a context of this kind, or without a cache,
  /// leaves the frames to compile everything themselves.
  bool IsOver() const { return partsLeft_ == 0; }
  /// Whether the frames can take the scene's steps: the part of the rehearsal that holds it is
  /// over (see `Rehearsal::Parts`), and the driver has had a while since to put what it compiled
  /// into its cache, unless no part is left to wait for.
  bool IsReadyFor(int scene) const;
  /// Which is over sooner.
  bool IsInterfaceRehearsed() const { return isInterfaceRehearsed_; }

 private:
  class Display;

  void Rehearse(glm::ivec2 worldSize);
  void RehearseInterface(const Display& display);
  void RehearseScenes(const Display& display, int first, int end, glm::ivec2 worldSize);

  std::atomic<bool> isInterfaceRehearsed_ = false;
  std::vector<std::pair<int, int>> parts_;
  using Clock = std::chrono::steady_clock;
  /// When each part ended; the epoch until it has.
  std::unique_ptr<std::atomic<Clock::time_point>[]> partEnded_;
  std::atomic<int> partsLeft_;
  std::jthread thread_;
};

}  // namespace wrigglet
