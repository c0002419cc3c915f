#pragma once

// The short overview of a program part: a flat list of rows (label, formula symbol, formatted value,
// unit) with the part's key figures, built once from the part's output record.

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "heating/AusdehnungBerechnung.h"
#include "modules/DruckerhoehungBerechnung.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/NurEntgasungBerechnung.h"
#include "modules/SolaranlageBerechnung.h"
#include "modules/SystemkreisBerechnung.h"
#include "modules/WaermeuebertragerBerechnung.h"
#include "modules/WassererwaermerBerechnung.h"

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
    // The indentation of a sub-row's label.
    static inline const QString EINRUECKUNG = QStringLiteral("   ");

private:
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
    struct t_Wasservorlage {
        bool nurGewaehlte = false;
        double gewProzent = 0.0;
        double gewLiter = 0.0;
        double effProzent = 0.0;
        double effLiter = 0.0;
    };
    void fuegeWasservorlageHinzu(const t_Wasservorlage& w);

    void erstelleHeizungsanlage(const t_Ausgabe_Heizungsanlage& r);
    void erstelleKaltwassernetz(const t_Ausgabe_Kaltwassernetz& r);
    void erstelleErdwaermequelle(const TRecAusgabeErdwaermequelle& r);
    void erstelleNurEntgasung(const t_Ausgabe_NurEntgasung& r);
    void erstelleSolaranlage(const t_Ausgabe_Solaranlage& r);
    void erstelleSystemkreis(const t_Ausgabe_Systemkreis& r);
    void erstelleDruckerhoehung(const t_Ausgabe_Druckerhoehung& r);
    void erstelleWaermeuebertrager(const t_Ausgabe_Waermeuebertrager& r);
    void erstelleWassererwaermer(const t_Ausgabe_Wassererwaermer& r);

    QString n(double x, int stellen) const;
    QString t(int id, const char* vorgabe) const;

    t_enumProgrammteil programmteil = AUSWAHL;
    t_ArrKurzuebersichtElement arrTabelle;
    QLocale locale;
};
