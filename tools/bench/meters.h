// What the process has used.
#pragma once

#include <chrono>
#include <cstddef>

namespace wrigglet {

class Stopwatch {
 public:
  double Milliseconds() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
  }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point start_ = Clock::now();
};

/// Of processor time, on all threads.
double CpuMilliseconds();

/// Calls of `operator new` on this thread.
std::size_t AllocationCount();

/// Returns once the workers have taken up every job queued before the call, and have had a few
/// seconds to finish, so that what the launch asked of them counts toward no measured frame.
void AwaitIdleWorkers();

double PeakMegabytes();
/// Allocated and not yet freed.
double HeapMegabytes();

}  // namespace wrigglet
