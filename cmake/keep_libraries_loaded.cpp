// Linked into the sanitizer builds. Mesa's driver keeps some memory in its globals for good; were
// it unloaded with the window, the leak checker would take that memory for lost.
extern "C" int dlclose(void* /*library*/) { return 0; }
