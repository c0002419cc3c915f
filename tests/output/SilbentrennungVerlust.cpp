// Reads hyphenation patterns as a program of its own, for the leak test, with LeakSanitizer checking at
// its end. "freigeben" reads them as the test programs do (tests/common/SilbenmusterLaden.cpp) and frees
// them again, as the program does; "fallenlassen" reads them so and drops them, a leak of ours;
// "unmittelbar" reads them with the library's own hnj_hyphen_load and frees them, so that only what the
// library loses itself remains. The patterns are read on a thread that ends before the check, so that no
// copy of their address stays on a stack the check would take for a reference.

#include <hyphen.h>

#include <cstdio>
#include <cstring>
#include <thread>

#include <dlfcn.h>

int main(int argc, char** argv) {
    const char* art = argc == 3 ? argv[1] : "";
    const bool unmittelbar = std::strcmp(art, "unmittelbar") == 0;
    const bool freigeben = unmittelbar || std::strcmp(art, "freigeben") == 0;
    if (!freigeben && std::strcmp(art, "fallenlassen") != 0) {
        std::fprintf(stderr, "usage: %s freigeben|fallenlassen|unmittelbar <patterns.dic>\n", argv[0]);
        return 2;
    }
    using t_Laden = HyphenDict* (*)(const char*);
    const auto laden =
        unmittelbar ? reinterpret_cast<t_Laden>(::dlsym(RTLD_NEXT, "hnj_hyphen_load")) : &hnj_hyphen_load;
    bool gelesen = false;
    std::thread([&] {
        HyphenDict* muster = laden(argv[2]);
        gelesen = muster != nullptr;
        if (muster && freigeben)
            hnj_hyphen_free(muster);
    }).join();
    return gelesen ? 0 : 3;
}
