// Reads hyphenation patterns as a program of its own, for the leak test, with LeakSanitizer checking at
// its end: "freigeben" frees the patterns again, as the program does, so that only what libhyphen loses
// itself remains; "fallenlassen" drops them, a leak of ours. The patterns are read on a thread that ends
// before the check, so that no copy of their address stays on a stack the check would take for a
// reference.

#include <hyphen.h>

#include <cstdio>
#include <cstring>
#include <thread>

int main(int argc, char** argv) {
    const bool freigeben = argc == 3 && std::strcmp(argv[1], "freigeben") == 0;
    if (argc != 3 || (!freigeben && std::strcmp(argv[1], "fallenlassen") != 0)) {
        std::fprintf(stderr, "usage: %s freigeben|fallenlassen <patterns.dic>\n", argv[0]);
        return 2;
    }
    bool gelesen = false;
    std::thread([&] {
        HyphenDict* muster = hnj_hyphen_load(argv[2]);
        gelesen = muster != nullptr;
        if (muster && freigeben)
            hnj_hyphen_free(muster);
    }).join();
    return gelesen ? 0 : 3;
}
