#pragma once

// The article list of a part's result: the articles in their groups, as the sizing builds it and the
// outputs and the offer database read it. The settings hand it on to the offer database, so it lives
// below both.

#include <QList>
#include <QString>
#include <QStringList>

using t_StringArray = QStringList;

// The area of an article-list group; the ordinal orders the groups of a list.
enum t_enumDatanormBereich : int {
    ABSICHERUNG_SYSTEM_NETZ = 0,
    ABSICHERUNG_WE_NR = 1,
};

struct t_QuiranGaeb {
    int Z1Nr = 0;
    int Z2Nr = 0;
    int posNr = 0;

    bool operator==(const t_QuiranGaeb&) const = default;
};

struct t_QuiranInputDatanormArtikel {
    QString Artikelnummer;
    int Menge = 0;
    t_StringArray Vorgaben;
    // The decimals a preset is written with at least, by its place among the presets, where the mask's
    // are too few: a figure beside a mark that needs more of them to show where it stands against its
    // limit. A preset without an entry takes its mask's.
    QList<quint8> VorgabeStellen;
    int AnzeigePosition = 0;
    bool Fremdfabrikat = false;
    t_QuiranGaeb gaeb;

    bool operator==(const t_QuiranInputDatanormArtikel&) const = default;
};
using t_InnerArrQuiranInputDatanormArtikel = QList<t_QuiranInputDatanormArtikel>;

struct t_InnerArrQuiranInputDatanorm {
    t_InnerArrQuiranInputDatanormArtikel DatanormBereich;
    t_enumDatanormBereich Bereich = ABSICHERUNG_SYSTEM_NETZ;
    int NrIfNeeded = 0;

    bool operator==(const t_InnerArrQuiranInputDatanorm&) const = default;
};
using t_ArrQuiranInputDatanormArtikel = QList<t_InnerArrQuiranInputDatanorm>;
