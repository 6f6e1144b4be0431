// Linked into the sanitizer builds, so that the leak checker reports only the game's own leaks, and
// reports them every time.

// Mesa's driver keeps some memory in its globals for good. Were it unloaded with the window, that
// memory would look lost.
extern "C" int dlclose(void* /*library*/) { return 0; }

// One block is lost inside libdbus whenever SDL opens a real window.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// This runtime guesses the bounds of the thread-local blocks of libraries opened at run time
// (Mesa's, LLVM's) from the word before each block. When a block sits just past the start of a
// page, the guess reads the heap's own bookkeeping instead, and the leak checker dies reading far
// outside it: by chance, more often under load. Those blocks are ordinary heap blocks, reached
// through each thread's block table, so the checker still finds every pointer that they hold
// without the guess.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
