// Linked into the window tests of the sanitizer build. Closing the last window unloads the GL
// driver, and the memory its globals still point to then looks lost to the leak checker, with
// stacks into code that is no longer mapped. Unloading nothing keeps that memory held by the
// driver, so what the checker reports is memory nothing holds: ours, with stacks it can name.
extern "C" int dlclose(void*) {
    return 0;
}
