// A library that the leak checking test opens at run time. Its thread-local block is then not part
// of the threads' static storage: each thread that touches it gets a small heap block of its own,
// which here holds the only pointer to another heap block.

#include <cstdlib>

namespace {

/// Small enough that the sanitizer's allocator packs many such blocks into each page.
struct Block {
  void* held = nullptr;
  char padding[32] = {};
};

thread_local Block block;

constexpr std::size_t kHeldSize = 24;

}  // namespace

extern "C" __attribute__((visibility("default"))) void HoldInThreadBlock() {
  block.held = std::malloc(kHeldSize);
}

extern "C" __attribute__((visibility("default"))) void ReleaseThreadBlock() {
  std::free(block.held);
  block.held = nullptr;
}
