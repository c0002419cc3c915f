#pragma once

#include "foundation/QuiranBLL.h"

#include <QDate>
#include <QString>

// The text with every line break as CR LF.
QString zeilenumbruecheCrLf(const QString& text);

// The header of the current project. The project number names the project folder and its files,
// so it is cleaned of characters a file name cannot hold.
class TQuiranProjekt : public TQuiranBLL {
public:
    TQuiranProjekt(TQuiranTools* toolsObject, const QString& bezeichnung, const QString& datum,
                   const QString& beschreibung, const QString& bearbeiter, const QString& adresse,
                   const QString& projektnummer, bool ersterAufruf, bool loadFromQuiran4I);
    ~TQuiranProjekt() override;

    QString getProjektnummer() const { return projektnummer; }
    QString getBezeichnung() const { return bezeichnung; }
    QString getDatum() const { return datum; }
    QString getBeschreibung() const { return beschreibung; }
    QString getBearbeiter() const { return bearbeiter; }
    QString getAdresse() const { return adresse; }
    QString getOldProjektnummer() const { return oldProjektnummer; }
    QString getAlternativeSavePath() const { return alternativeSavePath; }

    void setBezeichnung(const QString& value) { bezeichnung = value; }
    void setDatum(const QString& value) { datum = value; }
    void setBeschreibung(const QString& value) { beschreibung = value; }
    void setBearbeiter(const QString& value) { bearbeiter = value; }
    // Lines typed in a Qt text field end in LF; stored texts end their lines in CR LF.
    void setAdresse(const QString& value) { adresse = zeilenumbruecheCrLf(value); }
    void setProjektnummer(const QString& value);
    void setAlternativeSavePath(const QString& value) { alternativeSavePath = value; }

    QString createXML(bool enclose) const;
    // A new header from the content of an xml element; the caller owns it.
    static TQuiranProjekt* loadFromXML(TQuiranTools* toolsObject, const QString& xmlContent,
                                       bool starteAnwendung, const QString& ordnerName);
    // The field of the header that its element tag holds, as the project page names it; empty (no text)
    // for any other element.
    static t_LocalizedString feldName(QStringView tag);

    bool saveUnderNewProjectname() const;
    void projectWasRenamed() { oldProjektnummer = projektnummer; }

    // An entry of the project list whose folder does not open as it stands: the list shows it under the
    // folder's name as it stands, with the cause the opener gives.
    bool istAbgelehnt() const { return abgelehnt; }
    void setAbgelehnt(bool value) { abgelehnt = value; }

    static bool hasAlternativeSavePath(const QString& alternativePath);
    // Whether the header file of this number lies in its project folder.
    bool projectExists() const;
    // The number with every character a file or folder name cannot hold replaced by "_".
    static QString bereinigeNummer(const QString& value);

    // The date is shown and typed in the user's locale (its short format with a four-digit year) and
    // stored as "yyyy-MM-dd", so that a project opens with the same date under any locale.
    static QString datumAnzeige(const QDate& datum);
    // A shown or typed date as stored: "yyyy-MM-dd" when the text is a date of the user's locale (or
    // already in that form), else the text unchanged.
    static QString datumFuerDatei(const QString& anzeige);
    // A stored date as shown: a "yyyy-MM-dd" date in the user's locale; any other text (files that
    // stored the display text of their locale) unchanged.
    static QString datumFuerAnzeige(const QString& gespeichert);

private:
    QString bezeichnung;
    QString datum;
    QString beschreibung;
    QString bearbeiter;
    QString adresse;
    QString projektnummer;
    QString oldProjektnummer;
    QString alternativeSavePath;
    bool abgelehnt = false;
};
