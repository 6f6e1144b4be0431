// The leak checker must survive whatever threads are alive when it looks, and still tell lost
// memory from memory that only a thread's storage holds. It stops the threads and reads their
// stacks and thread-local storage, and it once misread the thread-local blocks of libraries opened
// at run time (as the graphics driver is): a block that happened to sit just past the start of a
// page was taken for the header of another layout, and the checker read far outside it and died.
// How often that happened depended on where the heap put the blocks.

#include <barrier>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <pthread.h>

extern "C" int __lsan_do_recoverable_leak_check();

namespace {

/// Enough blocks that some land at every offset within a page.
constexpr int kThreads = 1024;
constexpr std::size_t kThreadStack = 128 * 1024;

using Call = void (*)();

struct Threads {
  Call hold;
  Call release;
  std::barrier<> held{kThreads + 1};
  std::barrier<> checked{kThreads + 1};
};

void* HoldAndWait(void* argument) {
  auto& threads = *static_cast<Threads*>(argument);
  threads.hold();
  threads.held.arrive_and_wait();
  threads.checked.arrive_and_wait();
  threads.release();
  return nullptr;
}

Call Find(void* library, const char* name) { return reinterpret_cast<Call>(dlsym(library, name)); }

TEST(LeakChecking, ReadsTheThreadLocalBlocksOfOpenedLibrariesSafely) {
  void* library = dlopen(THREAD_BLOCK_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  Threads threads{.hold = Find(library, "HoldInThreadBlock"),
                  .release = Find(library, "ReleaseThreadBlock")};
  ASSERT_TRUE(threads.hold && threads.release) << dlerror();

  pthread_attr_t small;
  pthread_attr_init(&small);
  pthread_attr_setstacksize(&small, kThreadStack);
  std::vector<pthread_t> ids(kThreads);
  for (pthread_t& id : ids) ASSERT_EQ(pthread_create(&id, &small, HoldAndWait, &threads), 0);
  pthread_attr_destroy(&small);

  threads.held.arrive_and_wait();
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "what the blocks hold is not lost";
  threads.checked.arrive_and_wait();
  for (const pthread_t id : ids) pthread_join(id, nullptr);
}

TEST(LeakChecking, StillFindsALostBlock) {
  constexpr std::uintptr_t kHidden = 0x5a5a5a5a5a5a5a5a;
  // Kept only in a form that the checker cannot take for a pointer, so that it can be freed after;
  // made on a thread of its own, so that no stale copy stays on this stack or in a register.
  std::uintptr_t lost = 0;
  std::thread([&lost] {
    lost = reinterpret_cast<std::uintptr_t>(std::malloc(48)) ^ kHidden;
  }).join();
  EXPECT_NE(__lsan_do_recoverable_leak_check(), 0);
  std::free(reinterpret_cast<void*>(lost ^ kHidden));
}

}  // namespace
