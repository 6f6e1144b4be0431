// Linked into the sanitizer builds, so that the leak checker reports only the game's own leaks.

// Mesa's driver keeps some memory in its globals for good. Were it unloaded with the window, that
// memory would look lost.
extern "C" int dlclose(void* /*library*/) { return 0; }

// One block is lost inside libdbus whenever SDL opens a real window.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
