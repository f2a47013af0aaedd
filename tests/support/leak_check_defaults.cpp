// Linked into the window test programs of the sanitizer build, so they are leak checked the same
// way under ctest and when run by hand.
//
// use_tls=0: the leak checker's walk over dynamically allocated thread-local blocks reads a
// bogus range for one of the GL driver's modules on this glibc and crashes at exit, after the
// tests have passed. Without thread-local roots the checker can only report more, never less.
//
// The one allocation that then shows is glibc's own: the loader's table of global scope,
// grown by dlopen and held by the loader to the end.
extern "C" const char* __lsan_default_options() {
    return "use_tls=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:add_to_global_resize\n";
}
