#include "bench/meters.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <future>
#include <new>
#include <thread>

#include <malloc.h>
#include <sys/resource.h>

#include "engine/base/deferred.h"

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

// The sanitizers bring an allocator of their own.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
#endif

namespace wrigglet {

double CpuMilliseconds() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

std::size_t AllocationCount() { return allocations; }

void AwaitIdleWorkers() {
  using namespace std::chrono_literals;
  // The workers take jobs in order, so one more tells when the last has begun.
  std::promise<void> reached;
  const Deferred<bool> last([&reached] {
    reached.set_value();
    return true;
  });
  last.Prepare();
  reached.get_future().wait();
  last.Get();
  std::this_thread::sleep_for(3s);
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

}  // namespace wrigglet
