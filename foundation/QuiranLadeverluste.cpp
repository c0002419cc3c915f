#include "foundation/QuiranLadeverluste.h"

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranTools.h"
#include "foundation/VizuruzIndex.h"
#include "foundation/Vizuruz_Converter.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

void TQuiranLadeverluste::melde(const t_LocalizedString& liste, const QString& ursache) {
    const bool bekannt = std::any_of(verluste.cbegin(), verluste.cend(), [&](const t_Ladeverlust& v) {
        return v.teil.translationID == aktuellerTeil.translationID &&
               v.teil.translationDescription == aktuellerTeil.translationDescription &&
               v.liste.translationID == liste.translationID &&
               v.liste.translationDescription == liste.translationDescription;
    });
    if (!bekannt)
        verluste.append({aktuellerTeil, liste, ursache, aktuelleDatei});
}

void TQuiranLadeverluste::leere() {
    verluste.clear();
    aktuellerTeil = {};
    aktuelleDatei = t_Ladedatei::TEILE;
}

bool TQuiranLadeverluste::betrifft(t_Ladedatei datei) const {
    return std::any_of(verluste.cbegin(), verluste.cend(),
                       [datei](const t_Ladeverlust& v) { return v.datei == datei; });
}

t_LocalizedString programmteilName(t_enumProgrammteil teil) {
    switch (teil) {
    case HEIZUNGSANLAGE:
        return {497, QStringLiteral("Heizungsanlage")};
    case SCHNELLAUSLEGUNG:
        return {914, QStringLiteral("Schnell-Auslegung")};
    case NUR_ENTGASUNG:
        return {717, QStringLiteral("Nur Entgasung")};
    case WASSERERWAERMER:
        return {2217, QStringLiteral("Wassererwärmer")};
    case SYSTEMKREIS:
        return {2216, QStringLiteral("getr. Systemkreis")};
    case KALTWASSERNETZ:
        return {2231, QStringLiteral("Kühlwassernetz")};
    case SOLARANLAGE:
        return {2268, QStringLiteral("Solaranlage")};
    case DRUCKERHOEHUNG:
        return {369, QStringLiteral("Druckerhöhung")};
    case WAERMEUEBERTRAGER:
        return {1024, QStringLiteral("Wärmeübertrager")};
    case ERDWAERMEQUELLE:
        return {3353, QStringLiteral("Erdwärmequelle")};
    case AUSWAHL:
    case PROJEKTVERWALTUNG:
        break;
    }
    return {};
}

namespace {

const t_LocalizedString GESPEICHERTE_AUSLEGUNGEN{9324, QStringLiteral("gespeicherte Auslegungen")};
const t_LocalizedString EINGABE{401, QStringLiteral("Eingabe")};

// The pages and lists of the parts by the elements that hold them; AUSWAHL stands for every part. A
// part's own row comes before the common one.
struct t_Bereichszeile {
    t_enumProgrammteil teil;
    QLatin1String tag;
    t_LocalizedString bereich;
};

const std::vector<t_Bereichszeile>& bereichszeilen() {
    static const std::vector<t_Bereichszeile> zeilen = {
        {HEIZUNGSANLAGE, XmlHeizung::erzeuger, {1018, QStringLiteral("Wärmeerzeuger")}},
        {HEIZUNGSANLAGE, XmlErzeuger::erzeugerListe, {1018, QStringLiteral("Wärmeerzeuger")}},
        {HEIZUNGSANLAGE, XmlHeizung::system, {956, QStringLiteral("System/Netz")}},
        {HEIZUNGSANLAGE, XmlSystem::verbraucherListe, {3085, QStringLiteral("Verbraucher")}},
        {KALTWASSERNETZ, XmlHeizung::erzeuger, {2858, QStringLiteral("Kälteerzeuger")}},
        {KALTWASSERNETZ, XmlErzeuger::erzeugerListe, {2858, QStringLiteral("Kälteerzeuger")}},
        {KALTWASSERNETZ, XmlHeizung::system, {955, QStringLiteral("System")}},
        {SOLARANLAGE, XmlSolaranlage::druecke, {2224, QStringLiteral("Drücke")}},
        {SOLARANLAGE, XmlSolaranlage::system, {955, QStringLiteral("System")}},
        {SOLARANLAGE, XmlSolaranlage::kollektoren, {3000, QStringLiteral("Kollektoren")}},
        {ERDWAERMEQUELLE, XmlErdwaermequelle::waermepumpen, {3358, QStringLiteral("Wärmepumpen")}},
        {ERDWAERMEQUELLE, XmlErzeuger::erzeugerListe, {3358, QStringLiteral("Wärmepumpen")}},
        {ERDWAERMEQUELLE, XmlHeizung::system, {3390, QStringLiteral("Wärmequellenanlage")}},
        {ERDWAERMEQUELLE, XmlSystem::verbraucherListe, {3360, QStringLiteral("Gewinnungssysteme")}},
        {SCHNELLAUSLEGUNG, QLatin1String("sonstigerInput"), EINGABE},
        {SYSTEMKREIS, XmlSystemkreis::wasserinhalte, {1035, QStringLiteral("Wasserinhalte")}},
        {SYSTEMKREIS, XmlSystemkreis::anbindeleitungen, {217, QStringLiteral("Anbindeleitungen")}},
        {WASSERERWAERMER, XmlWassererwaermer::erwaermer, {1030, QStringLiteral("Wassererwärmer")}},
        {WAERMEUEBERTRAGER, XmlWaermeuebertrager::platten, EINGABE},
        {WAERMEUEBERTRAGER, XmlWaermeuebertrager::gewaehltArtNr, {424, QStringLiteral("Ergebnis")}},
        {AUSWAHL, XmlHeizung::temperaturen, {966, QStringLiteral("Temperaturen")}},
        {AUSWAHL, XmlHeizung::druecke, {365, QStringLiteral("Drücke")}},
        {AUSWAHL, XmlHeizung::anforderungen, {2238, QStringLiteral("Anforderungen")}},
        {AUSWAHL, XmlNurEntgasung::eingabe, EINGABE},
        {AUSWAHL, XmlSystem::dnListe, {1550, QStringLiteral("Rohrleitungen")}},
        {AUSWAHL, XmlHeizung::ergebnisAuslegung, GESPEICHERTE_AUSLEGUNGEN},
        {AUSWAHL, XmlAuslegung::auslegungsListe, GESPEICHERTE_AUSLEGUNGEN},
        {AUSWAHL, XmlDruckerhoehung::saugseitigesErgebnis, GESPEICHERTE_AUSLEGUNGEN},
        {AUSWAHL, XmlDruckerhoehung::druckseitigesErgebnis, GESPEICHERTE_AUSLEGUNGEN},
        {AUSWAHL, XmlQuiran4::quiran4Ergebnis, GESPEICHERTE_AUSLEGUNGEN},
    };
    return zeilen;
}

// The name of the element that the damage s lies in, or for a closing tag without its opening tag,
// the element it would close.
QString schadensText(const TVizuruzIndex& index, const TVizuruzIndex::Schaden& s) {
    switch (s.art) {
    case TVizuruzIndex::t_Schadensart::OHNE_OEFFNUNG:
        return QStringLiteral("XML-Fehler: </%1> ohne <%1>").arg(index.tagName(s.pos));
    case TVizuruzIndex::t_Schadensart::OHNE_SCHLUSS:
        return QStringLiteral("XML-Fehler: <%1> wird nicht geschlossen").arg(index.name(s.element));
    case TVizuruzIndex::t_Schadensart::ZEICHEN:
        break;
    }
    return QStringLiteral("XML-Fehler: unerwartetes Zeichen U+%1 in <%2>")
        .arg(uint(index.text().at(s.pos).unicode()), 4, 16, QLatin1Char('0'))
        .arg(index.name(s.element));
}

} // namespace

t_LocalizedString bereichDesElements(t_enumProgrammteil teil, QStringView tag) {
    for (const t_Bereichszeile& z : bereichszeilen())
        if ((z.teil == teil || z.teil == AUSWAHL) && tag == z.tag)
            return z.bereich;
    return {};
}

t_LocalizedString teileDerEingabenUndErgebnisse() {
    return {9328, QStringLiteral("Teile der Eingaben und Ergebnisse")};
}

void meldeSchaeden(const TQuiranTools* tools, const TVizuruzIndex& index, int e,
                   const std::function<t_LocalizedString(QStringView tag)>& bereich) {
    for (const TVizuruzIndex::Schaden& s : index.schaeden()) {
        if (s.art == TVizuruzIndex::t_Schadensart::OHNE_SCHLUSS && s.element == e)
            continue;
        // The way up from the damage to e; a damage outside e is another's.
        QList<int> weg;
        int k = s.element;
        while (k >= 0 && k != e) {
            weg.append(k);
            k = index.element(k).eltern;
        }
        if (k != e)
            continue;
        t_LocalizedString b;
        if (s.art == TVizuruzIndex::t_Schadensart::OHNE_OEFFNUNG)
            b = bereich(index.tagName(s.pos));
        if (weg.isEmpty() && b.translationDescription.isEmpty()) {
            // Between e's children the damage has most likely cost the start of the child after it.
            int naechstes = -1;
            int voriges = -1;
            for (int c = index.element(e).erstesKind; c >= 0; c = index.element(c).naechstes)
                if (index.element(c).von > s.pos) {
                    naechstes = c;
                    break;
                } else {
                    voriges = c;
                }
            for (const int c : {naechstes, voriges})
                if (c >= 0 && b.translationDescription.isEmpty())
                    b = bereich(index.name(c));
        }
        for (qsizetype i = 0; i < weg.size() && b.translationDescription.isEmpty(); ++i)
            b = bereich(index.name(weg.at(i)));
        meldeLadeverlust(tools, b.translationDescription.isEmpty() ? teileDerEingabenUndErgebnisse() : b,
                         schadensText(index, s));
    }
}

void meldeLadeverlust(const TQuiranTools* tools, const t_LocalizedString& liste, const QString& ursache) {
    TQuiranBLL::writelnQuiran(tools, ursache, false);
    if (tools)
        tools->getLadeverluste().melde(liste, ursache);
}

QString bewahreBeschaedigteDatei(const QString& datei, QString& fehler) {
    fehler.clear();
    QFile quelle(datei);
    if (!quelle.open(QIODevice::ReadOnly)) {
        fehler = quelle.errorString();
        return QString();
    }
    const QByteArray bytes = quelle.readAll();
    quelle.close();
    const auto inhalt = [](const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // A copy that holds these bytes already is the one to name; an earlier, different damage keeps
    // its copy.
    QString ziel = datei + QStringLiteral(".beschaedigt");
    if (QFileInfo::exists(ziel) || QFileInfo(ziel).isSymLink()) {
        if (QFileInfo(ziel).isFile() && !QFileInfo(ziel).isSymLink() && inhalt(ziel) == bytes)
            return QFileInfo(ziel).fileName();
        const QString stamm = ziel + QLatin1Char('-') +
                              QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        ziel = stamm;
        for (int n = 2; QFileInfo::exists(ziel) || QFileInfo(ziel).isSymLink(); ++n)
            ziel = stamm + QLatin1Char('-') + QString::number(n);
    }
    const t_Schreibergebnis geschrieben = schreibeAtomar(ziel, bytes);
    if (!geschrieben.ok()) {
        fehler = geschrieben.meldung;
        return QString();
    }
    return QFileInfo(ziel).fileName();
}
