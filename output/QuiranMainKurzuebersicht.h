#pragma once

// The short overview of a program part: a flat list of rows (label, formula symbol, formatted value,
// unit) with the part's key figures, built once from the part's output record.

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "output/QuiranAusgabeHilfen.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

class TAusdruckQuelle;

// One row; a heading row is shown bold. A blank separator row has all fields empty.
struct t_KurzuebersichtElement {
    QString Bezeichnung;
    QString Zeichen;
    QString Wert;
    QString Einheit;
    bool IsUeberschrift = false;

    bool operator==(const t_KurzuebersichtElement&) const = default;
};
using t_ArrKurzuebersichtElement = QList<t_KurzuebersichtElement>;

class TMainKurzuebersicht : public TQuiranBLL {
public:
    // Fills the rows of the part from its output record, asked for once; a part without rows
    // (selection, quick sizing, project management) or without manager keeps none. quelle (not owned)
    // replaces the part managers as the source of the records.
    TMainKurzuebersicht(TQuiranTools* toolsObject, t_enumProgrammteil programmteil,
                        TAusdruckQuelle* quelle = nullptr);
    ~TMainKurzuebersicht() override;

    // A copy of the rows that the caller may keep.
    t_ArrKurzuebersichtElement getTabelle() const { return arrTabelle; }
    t_enumProgrammteil getProgrammteil() const { return programmteil; }

    // The pieces of a value of at most maxLaenge characters, broken at single blanks; every piece but
    // the last trimmed. A word longer than maxLaenge stays whole on a piece of its own; an empty text
    // gives one empty piece, and no other piece is empty.
    static QStringList brecheTextUm(const QString& text, int maxLaenge);

    static constexpr int WERT_MAX = 45;

private:
    friend class TKurzuebersichtZeilen;

    t_enumProgrammteil programmteil = AUSWAHL;
    t_ArrKurzuebersichtElement arrTabelle;
    QLocale locale;
};

// The building blocks of a part's rows: they add to the overview they were made for.
class TKurzuebersichtZeilen {
public:
    explicit TKurzuebersichtZeilen(TMainKurzuebersicht& uebersicht);

    // A row, and a row per further piece of a long value with only the value filled.
    void fuegeZeileHinzu(const QString& label, const QString& wert, const QString& einheit,
                         const QString& symbol, bool ueberschrift = false);
    void fuegeLeerzeileHinzu();
    void fuegeErzeugerHinzu(const QString& gruppe, const t_ArrAusgabeErzeugerdaten& erzeuger,
                            const t_AusgabeErzeugerdaten& gesamt);
    void fuegeWaermepumpenHinzu(const QString& gruppe, const TArrAusgabeWaermepumpen& pumpen,
                                const TRecAusgabeWaermepumpen& gesamt);
    void fuegeSystemeHinzu(const QString& gruppe, const t_ArrAusgabeSystemdaten& systeme,
                           const t_AusgabeSystemdaten& gesamt);
    void fuegeGewinnsystemeHinzu(const QString& gruppe, const TArrAusgabeGewinnsystem& systeme,
                                 const TRecAusgabeGewinnsystem& gesamt);
    void fuegeWasservorlageHinzu(const t_AusgabeWasservorlage& w);
    template <class R> void fuegeKaeltekreisHinzu(const R& r);
    // The rows of the largest vessel diameter and height the site allows, in mm.
    void fuegeBehaelterHinzu(double durchmesser, double hoehe);
    // The filling pressure of the table's first row; nothing for an empty table.
    void fuegeErstenFuelldruckHinzu(const t_arrFuelldruck& tabelle);

    QString n(double x, int stellen) const;
    QString t(int id, const char* vorgabe) const;

    // The indentation of a sub-row's label.
    static inline const QString EINRUECKUNG = QStringLiteral("   ");

private:
    // A heading row of the group per entry (its number) and for the total, each with its type below
    // it (not the total's), the entry's rows from werte and a blank row.
    // The expansion pipe's heading and its two sizes by length.
    void fuegeRohrHinzu(const QString& klein, const QString& gross);
    template <class E, class W>
    void fuegeBloeckeHinzu(const QString& gruppe, const QList<E>& eintraege, const E& gesamt,
                           const QString& typ, W werte);

    TMainKurzuebersicht& uebersicht;
};

// The rows a cooling circuit and a ground heat source share, from flow temperature to the
// vessel's size; R is either part's result, which name these values alike.
template <class R> void TKurzuebersichtZeilen::fuegeKaeltekreisHinzu(const R& r) {
    const QString grad = t(743, "°C");
    const QString prozent = t(2846, "%");
    const QString bar = t(291, "bar(ü)");
    fuegeZeileHinzu(t(1503, "Flow temperature"), n(r.vorlauftemperatur, 0), grad, t(847, "tv"));
    fuegeZeileHinzu(t(898, "Return flow temperature"), n(r.ruecklauftemperatur, 0), grad, t(844, "tr"));
    fuegeZeileHinzu(t(782, "Minimum system temperature"), n(r.minTemp, 0), grad, t(846, "tsmin"));
    fuegeZeileHinzu(t(841, "Maximum system temperature"), n(r.maxTemp, 0), grad, t(845, "tsmax"));
    fuegeZeileHinzu(t(739, "Expansion coefficient"), n(r.ausdehnungskoeffizient, 1), prozent, t(785, "n"));
    fuegeZeileHinzu(t(1334, "Antifreeze"), n(r.frostschutz, 1), prozent, QString());
    fuegeZeileHinzu(t(1507, "Static pressure"), n(r.statischerDruck, 1), bar, t(801, "pst"));
    fuegeZeileHinzu(t(648, "Min. supply pressure for circulation pump"), n(r.zulaufdruck, 1), bar,
                    t(804, "pz"));
    fuegeZeileHinzu(t(869, "Minimum operation-/precharge pressure"), n(r.mindestbetriebsdruck, 1), bar,
                    t(2968, "po"));
    fuegeZeileHinzu(t(242, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1), bar, t(802, "psv"));
    fuegeZeileHinzu(t(1359, "Maximum system pressure"), n(r.anlagenenddruck, 1), bar, t(2966, "pe"));
    fuegeZeileHinzu(t(221, "Requirements regarding functioning"), r.anforderungenStr, QString(), QString());
    fuegeBehaelterHinzu(r.durchmesserMax, r.aufstellhoeheMax);
    fuegeLeerzeileHinzu();
}
