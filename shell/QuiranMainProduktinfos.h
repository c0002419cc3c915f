#pragma once

// The product information of one article out of a list: its tender text, price, dimensioned sketch,
// photograph, installation examples and customer-drawing links, read from the product database and the
// picture folders below the image folder. Nothing is written.

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranArtikelliste.h"
#include "foundation/QuiranBLL.h"

#include <QString>
#include <QStringList>

// The picture folders below the image folder.
inline constexpr QLatin1String ORDNER_SKIZZEN{"StrichZeichnungen/"};
inline constexpr QLatin1String ORDNER_PRODUKTBILDER{"ProduktBilder/"};
inline constexpr QLatin1String ORDNER_PRODUKTBILDER_THUMBS{"ProduktBilder/thumbs/"};
inline constexpr QLatin1String ORDNER_INSTALLATIONSBEISPIELE{"InstBsp/"};

class TMainProduktinfos : public TQuiranBLL {
public:
    TMainProduktinfos(TQuiranTools* toolsObject, const t_InnerArrQuiranInputDatanormArtikel& arrArtikel);
    ~TMainProduktinfos() override;

    // Browsing the list; the index is not limited to 256 articles.
    bool canBack() const;
    bool canForward() const;
    // Step to the previous or next article and load it; false (and nothing changed) at either end.
    bool previous();
    bool next();

    bool canInstallationsBspBack() const;
    bool canInstallationsBspForward() const;
    bool previousInstallationsBsp();
    bool nextInstallationsBsp();

    bool isPreisVisible() const { return preisVisible; }
    bool isSkizzeVisible() const { return !skizzePfad.isEmpty(); }
    bool isProduktbildVisible() const { return !produktbildPfad.isEmpty(); }
    bool isInstallationsbildVisible() const { return !installationsBsp.isEmpty(); }
    bool isKundenzeichnungenVisible() const { return !kundenzeichnungen.isEmpty(); }

    int getAktuellerIndex() const { return aktuellerIndex; }
    QString getArtikelnummer() const { return artikelnummer; }
    t_QuiranDatanorm getDatanorm() const { return datanorm; }
    double getPreis() const { return preis; }
    QString getPreisWaehrung() const { return preisWaehrung; }
    QString getSkizzePfad() const { return skizzePfad; }
    double getSkizzeDurchmesser() const { return skizzeDurchmesser; }
    double getSkizzeHoehe() const { return skizzeHoehe; }
    double getSkizzeBreite() const { return skizzeBreite; }
    double getSkizzeLaenge() const { return skizzeLaenge; }
    QString getProduktbildPfad() const { return produktbildPfad; }
    QString getProduktbildThumbPfad() const { return produktbildThumbPfad; }
    QString getInstallationsBspPfad() const { return installationsBspPfad; }
    QString getInstallationsBspBeschreibung() const { return installationsBspBeschreibung; }
    int getInstallationsNr() const { return installationsNr; }

    // The long text and, after a blank line, the dimension text, lines joined with CR LF.
    QString showDatanormtext() const;

    // The customer drawing as PDF, DXF, STP and DWG on the maker's web server.
    QString getKundenzeichnungenPDFLink() const { return kundenzeichnungLink(QStringLiteral("pdf")); }
    QString getKundenzeichnungenDXFLink() const { return kundenzeichnungLink(QStringLiteral("dxf")); }
    QString getKundenzeichnungenSTPLink() const { return kundenzeichnungLink(QStringLiteral("stp")); }
    QString getKundenzeichnungenDWGLink() const { return kundenzeichnungLink(QStringLiteral("dwg")); }
    // The web address of the customer drawings, ending in "/ausschreibung/KundenZ/".
    static QString kundenzeichnungenLinkBasis();

private:
    // One step through the articles or the installation examples, when the step is possible.
    bool blaettere(bool moeglich, int& nummer, int schritt, void (TMainProduktinfos::*zeige)());
    void oeffneArtikel();
    void ladeArtikel();
    void leereArtikel();
    void waehleInstallationsBsp();
    // The full path of a picture file below the image folder; empty when the name is empty or the file
    // does not exist.
    QString bildPfad(const QString& ordner, const QString& datei) const;
    QString kundenzeichnungLink(const QString& endung) const;

    t_InnerArrQuiranInputDatanormArtikel arrArtikel;
    int aktuellerIndex = 0;
    QString artikelnummer;
    t_StringArray vorgaben;
    QList<quint8> vorgabeStellen;
    bool preisVisible = false;
    double preis = 0.0;
    QString preisWaehrung;
    t_QuiranDatanorm datanorm;
    QString skizze;
    QString skizzePfad;
    double skizzeDurchmesser = 0.0;
    double skizzeHoehe = 0.0;
    double skizzeBreite = 0.0;
    double skizzeLaenge = 0.0;
    QStringList installationsBspList;
    QStringList installationsBspBeschreibungList;
    int installationsNr = 0;
    QString installationsBsp;
    QString installationsBspPfad;
    QString installationsBspBeschreibung;
    QString produktbild;
    QString produktbildThumbPfad;
    QString produktbildPfad;
    QString kundenzeichnungen;
};
