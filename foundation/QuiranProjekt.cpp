#include "foundation/QuiranProjekt.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool istVerboten(char16_t c) {
    switch (c) {
    case 32:
    case 34:
    case 39:
    case 43:
    case 58:
    case 59:
    case 60:
    case 61:
    case 62:
    case 91:
    case 92:
    case 93:
    case 94:
    case 124:
    case 42:
    case 47:
    case 63:
        return true;
    default:
        // A file name cannot hold a null character either.
        return c == 0;
    }
}

} // namespace

TQuiranProjekt::TQuiranProjekt(TQuiranTools* toolsObject, const QString& bezeichnung, const QString& datum,
                               const QString& beschreibung, const QString& bearbeiter, const QString& adresse,
                               const QString& projektnummer, bool ersterAufruf, bool loadFromQuiran4I) {
    Q_UNUSED(ersterAufruf);
    addObj(toolsObject);
    QString nummer = projektnummer;
    QString titel = bezeichnung;
    if (nummer.isEmpty()) {
        nummer = bereinigeNummer(titel);
        titel.clear();
    }
    if (loadFromQuiran4I) {
        setProjektnummer(nummer);
        oldProjektnummer.clear();
        setBezeichnung(titel);
        setDatum(datum);
        setBeschreibung(beschreibung);
        setBearbeiter(bearbeiter);
        setAdresse(adresse);
    } else {
        this->bezeichnung = titel;
        this->datum = datum;
        this->beschreibung = beschreibung;
        this->bearbeiter = bearbeiter;
        this->adresse = adresse;
        this->projektnummer = nummer;
        oldProjektnummer = nummer;
    }
}

TQuiranProjekt::~TQuiranProjekt() = default;

QString TQuiranProjekt::bereinigeNummer(const QString& value) {
    QString s = value;
    for (QChar& c : s)
        if (istVerboten(c.unicode()))
            c = QLatin1Char('_');
    return s;
}

void TQuiranProjekt::setProjektnummer(const QString& value) {
    if (value.isEmpty())
        return;
    projektnummer = bereinigeNummer(value);
}

bool TQuiranProjekt::saveUnderNewProjectname() const {
    return oldProjektnummer.isEmpty() || oldProjektnummer.compare(projektnummer, Qt::CaseInsensitive) != 0;
}

bool TQuiranProjekt::hasAlternativeSavePath(const QString& alternativePath) {
    if (alternativePath.isEmpty())
        return false;
    return QFileInfo(alternativePath).isDir();
}
