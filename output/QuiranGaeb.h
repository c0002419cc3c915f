#pragma once

// The GAEB DA 1990 tender file of a part's article list: phase 81 (bill of quantities without prices,
// ".d81") or phase 82 (with prices, ".d82"). Every line is a record of 80 columns: the two-character
// record type, 72 columns of content and a six-digit line number, then CR LF; the text is in the DOS
// code page of the document's language (852 for Czech, 850 for the others). The content is built in memory
// and written by a separate atomic write. The positions of an alternative solution are alternative positions
// (position kind "A" in column 12 of record 21): they carry their prices in record 22 like every position,
// but the total of record 99 leaves them out.

#include "foundation/Codepages.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "foundation/Vizuruz_Converter.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QWidget;

// The text of a GAEB file, or why none can be written: a value that its columns cannot hold, a
// negative quantity, more sections or positions than the two-digit ordinal numbers allow.
struct t_GaebInhalt {
    QString text;
    QString fehler;
    bool ok() const { return fehler.isEmpty(); }
};

class TQuiranGaeb : public TQuiranBLL {
public:
    // The whole export with its dialogs. True when a file was written; a refused list or a failed
    // write is reported to the user and leaves the previous file as it was. A file that waits for
    // hyphenation patterns (bereiteDokumentVor) is written when they are read, and gives false here.
    static bool save(TQuiranTools* tools, QWidget* AOwner, t_enumProgrammteil programmteil,
                     t_AusdruckOptionen& optionen);

    // erstelleLV: phase 81, else 82. jetzt: the moment of creation that record 01 carries.
    TQuiranGaeb(TQuiranTools* toolsObject, const t_AusdruckOptionen& ausgabeOptionen, bool erstelleLV,
                const QDateTime& jetzt = QDateTime::currentDateTime());
    ~TQuiranGaeb() override;

    // Builds the file's text from the article list (the records in their order, each line ending in
    // CR LF). Starts afresh at every call.
    t_GaebInhalt erstelleInhalt(const t_ArrQuiranInputDatanormArtikel& datanorm,
                                t_enumProgrammteil programmteil);
    // Builds the text and writes it through the DOS code page of the document's language, without
    // byte-order mark. The message to show
    // when nothing was written (refused list or failed write); empty after a write that worked.
    QString saveToFile(const QString& filename, const t_ArrQuiranInputDatanormArtikel& datanorm,
                       t_enumProgrammteil programmteil);
    // The bytes of the file for a text: the family's DOS code page, one byte per character, a
    // character the code page cannot hold as "?".
    static QByteArray dateiInhalt(const QString& text, t_Codepage codepage = t_Codepage::WESTEUROPAEISCH);

    // A number as its digits in the smallest unit (decimals after the point, the point left out) with
    // leading zeros to breite: 5 with 11 and 3 decimals is "00000005000". None for a negative value, a
    // NaN or infinity, or more digits than breite.
    static std::optional<QString> formatiereZahl(double wert, int breite, int stellen);
    // The value in its smallest unit (rounded half away from zero); none for NaN, infinity or a value
    // beyond 64 bits.
    static std::optional<qint64> kleinsteEinheit(double wert, int stellen);
    // Digits with leading zeros to breite; none for a negative value or more digits than breite.
    static std::optional<QString> ziffern(qint64 wert, int breite);
    // The pieces a text is cut into, one record each: a line end ends a piece (an empty line gives a
    // piece of one blank), and a line longer than breite characters is set anew into pieces of at most
    // breite, broken between words (see setzeZeilen; a word wider than that parted as the language
    // sprache parts it, without a hyphen). At most maxZeilen pieces (0: no limit). Any line end counts as
    // CR LF; tabs and other control characters become blanks.
    static QStringList textstuecke(const QString& text, int maxZeilen, int breite, const QLocale& sprache);

    static constexpr int INHALT_BREITE = 72;
    static constexpr int MAX_ORDNUNGSZAHL = 99;

    // The fields of the file's head, as the records carry them.
    int version = 1990;
    quint8 datenaustauschphase = 81;
    bool langfassung = true;
    QString bezeichnung_lv;
    std::array<QString, 9> bezeichnung_projekt;
    QDateTime datum_lv_version;
    QString bezeichnung_auftraggeber;
    QString vergabenummer_auftraggeber;
    QString dv_nr_auftraggeber;
    QString uhrzeit_angebotsabgabe;
    QString bezeichnung_bieter;
    int bieternummer_auftraggeber = 0;
    QString vergabenummer_auftragnehmer;
    QString dv_nr_auftragnehmer;
    bool mit_z2 = false;
    bool mit_lohnpreis = false;
    bool mit_matpreis = false;

private:
    // Why a value cannot be written; thrown inside the build and ended in erstelleInhalt.
    struct t_Abbruch {
        QString meldung;
    };

    void schreibeZeile(const QString& satzart, const QString& inhalt);
    // One record of the type per piece of the text, each the lead-in followed by the piece.
    void schreibeTextzeilen(const QString& satzart, const QString& vorlauf, const QString& text,
                            int maxZeilen, int breite);
    // Fields left-aligned and padded or cut to their widths.
    static QString felder(const QStringList& werte, const QList<int>& breiten);
    QString zuGross(const QString& was, const QString& position, const QString& wert, int breite) const;
    QString zahlFeld(double wert, int breite, int stellen, const QString& was, const QString& position) const;
    QString betragFeld(qint64 hundertstel, int breite, const QString& was, const QString& position) const;
    void schreibeKopf();
    // What a position's long text holds beside the catalogue's texts.
    struct t_Positionstexte {
        // The mark of a unit that does not meet its duty: it opens the long text, whatever texts the
        // options choose.
        QStringList mangel;
        // The article's role, in front of the catalogue's long text; none where empty.
        QString rolle;
        // Lines after the catalogue's texts.
        QStringList zusatztext;
    };
    // An alternative position is priced like any other but stays out of the file's total.
    void schreibePosition(const t_QuiranInputDatanormArtikel& artikel, int abschnitt, int position,
                          bool alternative, const t_Positionstexte& texte);
    QString t(int id, const char* vorgabe) const;

    t_AusdruckOptionen ausdruckOptionen;
    // The code page the file is written in: every text goes into it in a form it holds.
    t_Codepage codepage = t_Codepage::WESTEUROPAEISCH;
    int zeilennummer = 0;
    qint64 gesamtsumme = 0; // hundredths of the currency
    int anzahl_pos = 0;
    QString output;
};
