#pragma once

// Whether a file may be handed to the loader as the heat-exchanger engine's library. The loader maps a
// library's segments and then reads them as memory: a file cut short (an interrupted copy or update)
// ends the program inside the load with SIGBUS, with the user's unsaved project. The file is therefore
// read with plain reads first and taken only as a shared ELF library of this machine's class, byte
// order and architecture whose program headers and segments lie within the file.

#include <QString>

enum class t_Bibliotheksbefund {
    BRAUCHBAR,
    FEHLT,              // no such file
    UNLESBAR,           // a file that cannot be opened or read
    KEINE_BIBLIOTHEK,   // no ELF file, or one that is not a shared library
    FREMDE_ARCHITEKTUR, // an ELF library of another class, byte order or machine
    BESCHAEDIGT,        // headers or segments beyond the end of the file
};

struct t_Bibliothekspruefung {
    t_Bibliotheksbefund befund = t_Bibliotheksbefund::BRAUCHBAR;
    // What was found, in English for the console ("segment 2 ends at 70912, the file has 65536 bytes").
    QString einzelheit;
};

// Never throws and never maps the file.
t_Bibliothekspruefung pruefeBibliothek(const QString& pfad);
