// The test programs read hyphenation patterns through this hnj_hyphen_load and hnj_hyphen_load_file,
// which stand before the library's (the program reads a file through the second). libhyphen loses short
// strings of its own while it reads a pattern file (those of a pattern written twice among them: 908 bytes
// for the German patterns, the same for every reading), which LeakSanitizer would report at the end of every
// test that reads patterns. Its frames cannot be named in a suppression: the library keeps no frame pointers,
// and the fast unwinder LeakSanitizer uses sees no further than the library's allocation function, which
// allocates the patterns too. So the file is read with the leak check turned off for this thread, and the
// caller gets the patterns' head as a block of its own, made with the check on: what the library lost stays
// out of the report, and patterns the program drops are reported with the program's frames. The rest of the
// patterns is the library's and is freed by hnj_hyphen_free as always. Without LeakSanitizer nothing is
// turned off.

#include <hyphen.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>

extern "C" {
void __lsan_disable() __attribute__((weak));
void __lsan_enable() __attribute__((weak));
}

namespace {

// The library's loader named name, called with arg as described above.
template <class Arg> HyphenDict* ladeOhneEigenenVerlust(const char* name, Arg arg) {
    using t_Laden = HyphenDict* (*)(Arg);
    const auto laden = reinterpret_cast<t_Laden>(::dlsym(RTLD_NEXT, name));
    if (!laden)
        return nullptr;
    const bool pruefung = __lsan_disable && __lsan_enable;
    if (pruefung)
        __lsan_disable();
    HyphenDict* geladen = laden(arg);
    if (pruefung)
        __lsan_enable();
    if (!geladen)
        return nullptr;
    // The library allocates and frees with malloc and free.
    auto* muster = static_cast<HyphenDict*>(std::malloc(sizeof(HyphenDict)));
    if (!muster)
        return geladen;
    std::memcpy(muster, geladen, sizeof(HyphenDict));
    std::free(geladen);
    return muster;
}

} // namespace

extern "C" HyphenDict* hnj_hyphen_load(const char* fn) {
    return ladeOhneEigenenVerlust("hnj_hyphen_load", fn);
}

extern "C" HyphenDict* hnj_hyphen_load_file(FILE* f) {
    return ladeOhneEigenenVerlust("hnj_hyphen_load_file", f);
}
