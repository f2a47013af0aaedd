// Linked into the window test programs of the sanitizer build, so they are leak checked the same
// way under ctest and when run by hand.
//
// use_tls=0: the leak checker's walk over dynamically allocated thread-local blocks reads a
// bogus range for one of the GL driver's modules on this glibc and crashes at exit, after the
// tests have passed. Without thread-local roots the checker can only report more, never less.
//
// What then shows is memory that other libraries hold to the end through their thread-locals
// and internal pointers: glibc's loader state (the table of global scope dlopen grows, a loaded
// library's list of dependencies, the dlerror record with its message) and what the sound
// library's PulseAudio client keeps after finding no server.
extern "C" const char* __lsan_default_options() {
    return "use_tls=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:add_to_global_resize\n"
           "leak:_dl_map_object_deps\n"
           "leak:_dlerror_run\n"
           "leak:_dl_exception_create\n"
           "leak:libpulse.so\n";
}
