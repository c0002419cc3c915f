#pragma once

// The short overview of a program part: a flat list of rows (label, formula symbol, formatted value,
// unit) with the part's key figures, built once from the part's output record.

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranKennzeilen.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

class TAusdruckQuelle;

// One row; a heading row is shown bold, a marked row (a unit that does not meet its duty) in red. A blank
// separator row has all fields empty.
struct t_KurzuebersichtElement {
    QString Bezeichnung;
    QString Zeichen;
    QString Wert;
    QString Einheit;
    bool IsUeberschrift = false;
    bool IsMarkiert = false;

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

    // The rows as pages of zeilenJeSeite show them: a row whose value goes on in further rows starts a
    // new page, after blank rows, where its pieces would not all stand on the page it would start on, so
    // that no piece of a value stands on a page without its label; a heading so goes with the row under
    // it.
    static t_ArrKurzuebersichtElement seitenweise(const t_ArrKurzuebersichtElement& zeilen,
                                                  int zeilenJeSeite);

    // The pieces of a value of at most maxLaenge characters, as setzeZeilen sets them in the language
    // sprache; an empty text gives one empty piece, and no other piece is empty.
    static QStringList brecheTextUm(const QString& text, int maxLaenge, const QLocale& sprache);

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
                         const QString& symbol, bool ueberschrift = false, bool markiert = false);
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
    // The part's key figures, each row in the overview's language.
    void fuegeKennzeilenHinzu(const t_Kennzeilen& kennzeilen);
    // Each unit asked for that no product fits, after a blank row, marked: what it is, then that no solution
    // was found and why.
    void fuegeFehlteileHinzu(const QList<t_Fehlteil>& fehlteile);
    // The filling pressure of the table's first row; nothing for an empty table.
    void fuegeErstenFuelldruckHinzu(const t_arrFuelldruck& tabelle);
    // After a blank row, the suggested solution empfehlung and the pre-pressure to set on its diaphragm
    // vessel, which the catalogue names only as delivered; nothing where there is none to set.
    void fuegeVordruckHinzu(const QString& empfehlung, const std::optional<double>& vordruck);

    QString n(double x, int stellen) const;
    QString t(int id, const char* vorgabe) const;
    // The overview's texts and number format, for the notes a part words itself.
    const TQuiranBLL& texte() const { return uebersicht; }
    const QLocale& zahlenformat() const { return uebersicht.locale; }
    // A text of the key figures; none for id 0.
    QString t(const t_TextId& text) const;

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
