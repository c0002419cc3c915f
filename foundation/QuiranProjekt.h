#pragma once

#include "foundation/QuiranBLL.h"

#include <QString>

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
    void setAdresse(const QString& value) { adresse = value; }
    void setProjektnummer(const QString& value);
    void setAlternativeSavePath(const QString& value) { alternativeSavePath = value; }

    bool saveUnderNewProjectname() const;
    void projectWasRenamed() { oldProjektnummer = projektnummer; }

    static bool hasAlternativeSavePath(const QString& alternativePath);
    // The number with every character a file or folder name cannot hold replaced by "_".
    static QString bereinigeNummer(const QString& value);

private:
    QString bezeichnung;
    QString datum;
    QString beschreibung;
    QString bearbeiter;
    QString adresse;
    QString projektnummer;
    QString oldProjektnummer;
    QString alternativeSavePath;
};
