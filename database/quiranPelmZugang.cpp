#include "database/quiranDatabase.h"
#include "database/quiranPelm.h"

#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/StringEncode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The product facts of the position lines, read from the product database.
class TPelmProduktdatenDB : public TPelmProduktdaten {
public:
    explicit TPelmProduktdatenDB(TQuiranDatabaseAccess& db) : db(db) {}

    double artikelPreis(const QString& artikelNr) override {
        if (artikelNr.isEmpty())
            return 0.0;
        const TQuiranTools* tools = db.tools;
        const int preisliste = tools && tools->getSpracheinstellungen()
                                   ? int(tools->getSpracheinstellungen()->getRegion().preisID)
                                   : 0;
        double preis = 0.0;
        db.leseGespeicherteAbfrage(
            t_Produktdatei::ARTIKEL_NEU, QStringLiteral("abf_Artikelpreis"),
            {{QStringLiteral("@KundenpreislisteID"), preisliste},
             {QStringLiteral("@Artikelnummer"), artikelNr}},
            [&preis](const TQuiranDatenzeile& zeile) { preis = zeile.zahl(QStringLiteral("Preis")); });
        return preis;
    }

    bool istAlternative(const t_InnerArrQuiranInputDatanorm& gruppe,
                        t_enumProgrammteil programmteil) override {
        // A numbered part marks a system group after the first as the alternative.
        const t_ProgrammteilZeile* teil = programmteilZeile(programmteil);
        return teil && teil->nummeriert && gruppe.Bereich == ABSICHERUNG_SYSTEM_NETZ && gruppe.NrIfNeeded > 0;
    }

    bool werteEinheiten(const QString& artikelNr, QList<t_PelmWertEinheit>& zeilen) override {
        return db.leseGespeicherteAbfrage(
            t_Produktdatei::ARTIKEL, QStringLiteral("qryBAS_WerteEinheiten"),
            {{QStringLiteral("@ArtNr"), artikelNr}}, [&zeilen](const TQuiranDatenzeile& zeile) {
                t_PelmWertEinheit w;
                // The slot query of the tender texts may leave its slot numbers out: its rows come
                // in slot order then.
                try {
                    w.Position = zeile.ganzzahl(QStringLiteral("Position"));
                } catch (const TQuiranDatenbankFehler&) {
                    w.Position = int(zeilen.size()) + 1;
                }
                w.Charakteristisch = zeile.wahr(QStringLiteral("Charakteristisch"));
                w.Vorgabe = zeile.text(QStringLiteral("Vorgabe"));
                w.Stelligkeit = zeile.text(QStringLiteral("Stelligkeit"));
                // A slot query without units leaves every value the decimals of its slot.
                try {
                    w.Einheit = zeile.text(QStringLiteral("Einheit"));
                } catch (const TQuiranDatenbankFehler&) {
                    w.Einheit.clear();
                }
                zeilen.append(w);
            });
    }

private:
    TQuiranDatabaseAccess& db;
};

QString TQuiranDatabaseAccess::DB_PELM_CONNECTIONSTRING() {
    if (_dbPelmGelesen)
        return _dbPelm;
    _dbPelmGelesen = true;
    const QString ordner = tools ? tools->userDir : QString();
    const QString pfad = QDir(ordner).filePath(PELM_VERBINDUNGSDATEI);
    if (!QFileInfo::exists(pfad))
        return QString();
    QFile datei(pfad);
    QString text;
    if (datei.open(QIODevice::ReadOnly)) {
        const QByteArray inhalt = datei.readAll();
        text = StringDecode(inhalt, int(inhalt.size()) - 1);
    }
    if (pelmVerbindungstextGueltig(text)) {
        _dbPelm = text;
        return _dbPelm;
    }
    // Offers written to another database than the one the user set up would seem lost: the user is
    // told which file failed and where the offers go instead.
    const t_PelmVerbindung ersatz =
        pelmVerbindungAusText(QString(), false, QDir(ordner).filePath(PELM_SQLITE_DATEI));
    zeigeFehler(getLocalizedText(9326, QStringLiteral("Die Verbindungsdatei der Angebotsdatenbank <X> ist "
                                                      "beschädigt und wird nicht verwendet. Die Angebote "
                                                      "werden in der Datenbank <Y> gespeichert."))
                    .replace(QLatin1String("<X>"), QDir::toNativeSeparators(pfad))
                    .replace(QLatin1String("<Y>"), QDir::toNativeSeparators(ersatz.datenbank)));
    return QString();
}

TQuiranPelm& TQuiranDatabaseAccess::pelm() {
    if (!pelmDB) {
        const QString ordner = tools ? tools->userDir : QString();
        const t_PelmVerbindung verbindung =
            pelmVerbindungAusText(DB_PELM_CONNECTIONSTRING(), tools && tools->tvLocalVersion,
                                  QDir(ordner).filePath(PELM_SQLITE_DATEI));
        pelmProdukt = std::make_unique<TPelmProduktdatenDB>(*this);
        pelmDB = std::make_unique<TQuiranPelm>(verbindung, *pelmProdukt,
                                               [this](const QString& zeile) { writelnQuiran(zeile); });
    }
    return *pelmDB;
}

bool TQuiranDatabaseAccess::pelm_CHECK_LastID(QString& checkID) {
    return pelm().pelm_CHECK_LastID(checkID);
}

TPelmKopfdatenSchreiber* TQuiranDatabaseAccess::pelmKopfdatenSchreiber() {
    return &pelm();
}

bool TQuiranDatabaseAccess::pelmTeilsatz(t_enumProgrammteil programmteil, int angebotID, int positionsID,
                                         const t_PelmSpalten& spalten, bool ueberschreiben) {
    return pelm().pelmTeilsatz(programmteil, angebotID, positionsID, spalten, ueberschreiben);
}

bool TQuiranDatabaseAccess::pelmHeizungsanlage(int angebotID, int positionsID, const t_PelmHeizungsanlage& w,
                                               bool ueberschreiben) {
    return pelm().pelmHeizungsanlage(angebotID, positionsID, w, ueberschreiben);
}
