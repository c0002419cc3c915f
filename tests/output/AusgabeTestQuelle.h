#pragma once

// Output records of every part, filled by hand as the part managers would hand them over, and a part
// manager with a fixed article list: the text report, the GAEB export and the short overview are built
// from them on the sample product database.

#include "output/QuiranAusdruckXML.h"

#include "foundation/QuiranProgrammteil.h"

class TAusgabeTestQuelle : public TAusdruckQuelle {
public:
    // Every part's record; with ds the heating plant is solved with a station.
    explicit TAusgabeTestQuelle(bool ds = false);

    std::optional<t_Ausgabe_Heizungsanlage> heizungsanlage() override { return heizung; }
    std::optional<t_Ausgabe_Kaltwassernetz> kaltwassernetz() override { return kw; }
    std::optional<TRecAusgabeErdwaermequelle> erdwaermequelle() override { return ewq; }
    std::optional<t_Ausgabe_Wassererwaermer> wassererwaermer() override { return ww; }
    std::optional<t_Ausgabe_Systemkreis> systemkreis() override { return sk; }
    std::optional<t_Ausgabe_Solaranlage> solaranlage() override { return solar; }
    std::optional<t_Ausgabe_NurEntgasung> nurEntgasung() override { return entg; }
    std::optional<t_Ausgabe_Druckerhoehung> druckerhoehung() override { return dea; }
    std::optional<t_Ausgabe_Waermeuebertrager> waermeuebertrager() override { return wt; }

    std::optional<t_Ausgabe_Heizungsanlage> heizung;
    std::optional<t_Ausgabe_Kaltwassernetz> kw;
    std::optional<TRecAusgabeErdwaermequelle> ewq;
    std::optional<t_Ausgabe_Wassererwaermer> ww;
    std::optional<t_Ausgabe_Systemkreis> sk;
    std::optional<t_Ausgabe_Solaranlage> solar;
    std::optional<t_Ausgabe_NurEntgasung> entg;
    std::optional<t_Ausgabe_Druckerhoehung> dea;
    std::optional<t_Ausgabe_Waermeuebertrager> wt;
};

// An article of an article list.
t_QuiranInputDatanormArtikel testArtikel(const char* nummer, int menge, bool fremd = false);

// A part manager whose article list is fixed; it remembers what it was asked.
class TFesteArtikelliste : public TQuiranProgrammteilBerechnung {
public:
    TFesteArtikelliste(TQuiranTools* t, t_ArrQuiranInputDatanormArtikel liste);
    QString createXML() override { return QString(); }
    t_ArrQuiranInputDatanormArtikel aktuelleArtikelliste(bool nurQuiranArtikel) override;

    // Two sections of the sample catalogue: an article, a coded article, a placeholder and another
    // make's article; then a coded article and one without texts.
    static t_ArrQuiranInputDatanormArtikel zweiAbschnitte();

    t_ArrQuiranInputDatanormArtikel liste;
    int gefragt = 0;
    bool nurQuiran = false;
};
