// Reads hyphenation patterns as a program of its own, for the leak test, with LeakSanitizer checking at
// its end. "freigeben" reads them as the test programs do (tests/common/SilbenmusterLaden.cpp) and frees
// them again, as the program does; "fallenlassen" reads them so and drops them, a leak of ours;
// "unmittelbar" reads them with the library's own loader and frees them, so that only what the library
// loses itself remains. A third argument "strom" reads them from an open file with hnj_hyphen_load_file
// instead, as the program does; only so does "unmittelbar" pass by everything of ours, for the library
// reads a named file through hnj_hyphen_load_file, and the test programs' own stands before it. The patterns
// are read on a thread that ends before the check, so that no copy of their address stays on a stack the
// check would take for a reference.

#include <hyphen.h>

#include <cstdio>
#include <cstring>
#include <thread>

#include <dlfcn.h>

int main(int argc, char** argv) {
    const char* art = argc >= 3 ? argv[1] : "";
    const bool unmittelbar = std::strcmp(art, "unmittelbar") == 0;
    const bool freigeben = unmittelbar || std::strcmp(art, "freigeben") == 0;
    const bool strom = argc == 4 && std::strcmp(argv[3], "strom") == 0;
    if ((!freigeben && std::strcmp(art, "fallenlassen") != 0) || argc > 4 || (argc == 4 && !strom)) {
        std::fprintf(stderr, "usage: %s freigeben|fallenlassen|unmittelbar <patterns.dic> [strom]\n",
                     argv[0]);
        return 2;
    }
    using t_Laden = HyphenDict* (*)(const char*);
    using t_LadenAusStrom = HyphenDict* (*)(FILE*);
    const auto laden =
        unmittelbar ? reinterpret_cast<t_Laden>(::dlsym(RTLD_NEXT, "hnj_hyphen_load")) : &hnj_hyphen_load;
    const auto ladenAusStrom =
        unmittelbar ? reinterpret_cast<t_LadenAusStrom>(::dlsym(RTLD_NEXT, "hnj_hyphen_load_file"))
                    : &hnj_hyphen_load_file;
    bool gelesen = false;
    std::thread([&] {
        HyphenDict* muster = nullptr;
        if (!strom) {
            muster = laden(argv[2]);
        } else if (FILE* f = std::fopen(argv[2], "r")) {
            muster = ladenAusStrom(f);
            std::fclose(f);
        }
        gelesen = muster != nullptr;
        if (muster && freigeben)
            hnj_hyphen_free(muster);
    }).join();
    return gelesen ? 0 : 3;
}
