#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps memory in its own globals. Were it unloaded, that would be reported as our leak.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
