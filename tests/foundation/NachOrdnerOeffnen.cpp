// The C library's inline openat, which a fortified build would put in its place, is not wanted here.
#undef _FORTIFY_SOURCE

#include "NachOrdnerOeffnen.h"

#include <QFile>

#include <cerrno>
#include <cstdarg>
#include <string>
#include <utility>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::function<void(const QString&)>& nachOeffnen() {
    static std::function<void(const QString&)> haken;
    return haken;
}

// The path of an open folder, as the system names it.
QString pfadVon(int fd) {
    char pfad[4096];
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), pfad, sizeof pfad);
    return n > 0 ? QFile::decodeName(QByteArray(pfad, int(n))) : QString();
}

} // namespace

void setzeNachOrdnerOeffnen(std::function<void(const QString& pfad)> haken) {
    nachOeffnen() = std::move(haken);
}

extern "C" int openat(int ordner, const char* name, int flags, ...) {
    mode_t rechte = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list argumente;
        va_start(argumente, flags);
        rechte = va_arg(argumente, mode_t);
        va_end(argumente);
    }
    using t_Openat = int (*)(int, const char*, int, ...);
    static const auto weiter = reinterpret_cast<t_Openat>(::dlsym(RTLD_NEXT, "openat"));
    const int fd = weiter(ordner, name, flags, rechte);
    const int unterordner = O_DIRECTORY | O_NOFOLLOW;
    if (fd >= 0 && ordner != AT_FDCWD && (flags & unterordner) == unterordner && nachOeffnen()) {
        const int fehler = errno;
        nachOeffnen()(pfadVon(fd));
        errno = fehler;
    }
    return fd;
}
