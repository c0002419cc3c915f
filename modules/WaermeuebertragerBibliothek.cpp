/*
 * Judges from ELF headers alone whether a file can be loaded, and returns at the first finding.
 * pruefeBibliothek goes from cheap to detailed: the path, the magic bytes, then class, byte order
 * and machine compared with the running program, and last the program headers in pruefeKoepfe. The
 * order matters because header structs are filled from raw bytes in this program's own layout, so
 * their fields mean something only once the class fits.
 */
#include "modules/WaermeuebertragerBibliothek.h"

#include <QFile>
#include <QFileInfo>

#include <elf.h>

#include <cstring>
#include <optional>

namespace {

// The class, byte order and machine of this program's own ELF file.
struct t_Maschine {
    unsigned char klasse = 0;
    unsigned char byteordnung = 0;
    quint16 architektur = 0;
};

// When this yields nullopt, pruefeBibliothek takes the class from the pointer size and skips the
// byte order and machine comparisons.
std::optional<t_Maschine> eigeneMaschine() {
    QFile selbst(QStringLiteral("/proc/self/exe"));
    Elf64_Ehdr kopf{}; // e_machine lies at the same offset in both classes
    // Up to 64 bytes are asked for but 52, a 32-bit header, are enough: the fields used end at
    // byte 20.
    if (!selbst.open(QIODevice::ReadOnly) ||
        selbst.read(reinterpret_cast<char*>(&kopf), sizeof kopf) < qint64(sizeof(Elf32_Ehdr)) ||
        std::memcmp(kopf.e_ident, ELFMAG, SELFMAG) != 0)
        return std::nullopt;
    return t_Maschine{kopf.e_ident[EI_CLASS], kopf.e_ident[EI_DATA], kopf.e_machine};
}

// Reads exactly n bytes at offset; false when the file ends before.
bool lies(QFile& datei, quint64 offset, void* ziel, qint64 n) {
    // The unsigned comparison comes first, so a huge offset from a damaged header is refused
    // before the cast could make it negative.
    return offset <= quint64(datei.size()) && datei.seek(qint64(offset)) &&
           datei.read(static_cast<char*>(ziel), n) == n;
}

template <class Ehdr, class Phdr> t_Bibliothekspruefung pruefeKoepfe(QFile& datei, quint64 groesse) {
    using B = t_Bibliotheksbefund;
    Ehdr kopf{};
    if (!lies(datei, 0, &kopf, sizeof kopf))
        return {B::BESCHAEDIGT, QStringLiteral("the ELF header is cut off at %1 bytes").arg(groesse)};
    if (kopf.e_type != ET_DYN)
        return {B::KEINE_BIBLIOTHEK,
                QStringLiteral("an ELF file of type %1, no shared library").arg(kopf.e_type)};
    // The loop below steps by sizeof(Phdr), so the file's own entry size has to be the same.
    if (kopf.e_phnum == 0 || kopf.e_phentsize != sizeof(Phdr))
        return {B::BESCHAEDIGT, QStringLiteral("no usable program headers")};
    // For example, 9 headers of 56 bytes at offset 64 end at 568.
    const quint64 tabellenEnde = quint64(kopf.e_phoff) + quint64(kopf.e_phnum) * sizeof(Phdr);
    if (kopf.e_phoff < sizeof kopf || tabellenEnde > groesse)
        return {B::BESCHAEDIGT, QStringLiteral("the program headers end at %1, the file has %2 bytes")
                                    .arg(tabellenEnde)
                                    .arg(groesse)};
    bool geladen = false;
    for (quint16 i = 0; i < kopf.e_phnum; ++i) {
        Phdr p{};
        if (!lies(datei, kopf.e_phoff + quint64(i) * sizeof(Phdr), &p, sizeof p))
            return {B::UNLESBAR, QStringLiteral("program header %1 cannot be read").arg(i)};
        // Other segment types are skipped, whatever range they give.
        if (p.p_type != PT_LOAD && p.p_type != PT_DYNAMIC && p.p_type != PT_INTERP && p.p_type != PT_NOTE &&
            p.p_type != PT_GNU_EH_FRAME)
            continue;
        geladen = geladen || p.p_type == PT_LOAD;
        // p_filesz counts, not p_memsz: the memory size may be larger, as zero-filled data takes
        // no room in the file.
        const quint64 ende = quint64(p.p_offset) + quint64(p.p_filesz);
        // A sum smaller than its offset has wrapped around 64 bits; a segment ending exactly at
        // the file's end passes.
        if (ende < quint64(p.p_offset) || ende > groesse)
            return {
                B::BESCHAEDIGT,
                QStringLiteral("segment %1 ends at %2, the file has %3 bytes").arg(i).arg(ende).arg(groesse)};
    }
    if (!geladen)
        return {B::KEINE_BIBLIOTHEK, QStringLiteral("no segment to load")};
    // The default result is BRAUCHBAR with no detail text.
    return {};
}

} // namespace

t_Bibliothekspruefung pruefeBibliothek(const QString& pfad) {
    using B = t_Bibliotheksbefund;
    // QFileInfo follows symbolic links, so a link to a library passes and a dangling one counts as
    // missing.
    const QFileInfo info(pfad);
    if (!info.exists())
        return {B::FEHLT, QStringLiteral("no such file")};
    if (!info.isFile())
        return {B::KEINE_BIBLIOTHEK, QStringLiteral("not a file")};
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {B::UNLESBAR, datei.errorString()};
    const quint64 groesse = quint64(datei.size());
    unsigned char kennung[EI_NIDENT] = {};
    // A file under 16 bytes, an empty one included, ends here as no ELF file, not as a damaged
    // one.
    if (!lies(datei, 0, kennung, EI_NIDENT) || std::memcmp(kennung, ELFMAG, SELFMAG) != 0)
        return {B::KEINE_BIBLIOTHEK, QStringLiteral("no ELF file")};
    const std::optional<t_Maschine> eigene = eigeneMaschine();
    const unsigned char klasse = eigene ? eigene->klasse : (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32);
    if (kennung[EI_CLASS] != klasse)
        return {B::FREMDE_ARCHITEKTUR, QStringLiteral("an ELF file of class %1, this program is of class %2")
                                           .arg(kennung[EI_CLASS])
                                           .arg(klasse)};
    if (eigene && kennung[EI_DATA] != eigene->byteordnung)
        return {B::FREMDE_ARCHITEKTUR, QStringLiteral("an ELF file of another byte order")};
    // e_machine lies at the same offset in both classes.
    Elf32_Half maschine = 0;
    if (!lies(datei, offsetof(Elf64_Ehdr, e_machine), &maschine, sizeof maschine))
        return {B::BESCHAEDIGT, QStringLiteral("the ELF header is cut off at %1 bytes").arg(groesse)};
    if (eigene && maschine != eigene->architektur)
        return {B::FREMDE_ARCHITEKTUR,
                QStringLiteral("an ELF file for machine %1, this program runs on machine %2")
                    .arg(maschine)
                    .arg(eigene->architektur)};
    return klasse == ELFCLASS64 ? pruefeKoepfe<Elf64_Ehdr, Elf64_Phdr>(datei, groesse)
                                : pruefeKoepfe<Elf32_Ehdr, Elf32_Phdr>(datei, groesse);
}
