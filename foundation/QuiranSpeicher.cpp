#include "foundation/QuiranSpeicher.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

void behalteFreigegebenenSpeicher() {
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
    // Blocks up to 32 MiB come from the heap rather than from a mapping of their own that is given
    // back on every free, and up to 64 MiB freed at the heap's top stay with the process.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}
