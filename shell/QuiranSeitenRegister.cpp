#include "shell/QuiranSeitenRegister.h"

#include "foundation/QuiranTools.h"
#include "shell/wndQuiranPlatzhalter.h"

#include <QMap>
#include <QPair>

#include <exception>

namespace {

TSeitenZeile z(const char* klasse, int textId, const char* titel, bool experte = false,
               bool ergebnis = false) {
    return {QString::fromLatin1(klasse), {textId, QString::fromUtf8(titel)}, experte, ergebnis};
}

QList<TSeitenZeile> heizungsErgebnis() {
    return {z("TfrmHeizungsanlageErgebnisMain", 424, "Ergebnis", false, true),
            z("TfrmMainAusgabe", 262, "Ausgabe", false, true)};
}

QList<TProgrammteilInfo> baueTabelle() {
    const auto te = z("TfrmHeizungsanlageTemperaturen", 966, "Temperaturen", true);
    const auto dr = z("TfrmHeizungsanlageDruecke", 365, "Drücke", true);
    const auto an = z("TfrmHeizungsanlageAnforderungen", 2238, "Anforderungen", true);
    const auto kt = z("TfrmKaltwassernetzTemperaturen", 966, "Temperaturen");
    QList<TProgrammteilInfo> t;
    t.append({PROJEKTVERWALTUNG,
              3090,
              QStringLiteral("Projektverwaltung"),
              QString(),
              true,
              {z("TfrmProjektverwaltungProjekt", 2229, "Project"),
               z("TfrmProjektverwaltungOrdner", 3169, "Projektordner")}});
    t.append({HEIZUNGSANLAGE, 497, QStringLiteral("Heizungsanlage"), QStringLiteral("heizungsanlage"), false,
              QList<TSeitenZeile>{te, dr, z("TfrmHeizungsanlageErzeuger", 1018, "Wärmeerzeuger"),
                                  z("TfrmHeizungsanlageSystem", 956, "System/Netz"), an} +
                  heizungsErgebnis()});
    t.append({KALTWASSERNETZ, 559, QStringLiteral("Kalt-/Kühlwassernetz"), QStringLiteral("kaltwassernetz"),
              false,
              QList<TSeitenZeile>{kt, dr, z("TfrmKaltwassernetzErzeuger", 2858, "Cold generator"),
                                  z("TfrmKaltwassernetzSystem", 955, "System"), an} +
                  heizungsErgebnis()});
    t.append({WASSERERWAERMER, 1030, QStringLiteral("Wassererwärmer"), QStringLiteral("wassererwaermer"),
              false,
              QList<TSeitenZeile>{z("TfrmWassererwaermerErwaermer", 1030, "Wassererwärmer"),
                                  z("TfrmWassererwaermerTemperaturen", 966, "Temperaturen"),
                                  z("TfrmWassererwaermerDruecke", 365, "Drücke"),
                                  z("TfrmWassererwaermerAnforderungen", 2238, "Anforderungen")} +
                  heizungsErgebnis()});
    t.append({SOLARANLAGE, 929, QStringLiteral("Solaranlage"), QStringLiteral("solaranlage"), false,
              QList<TSeitenZeile>{z("TfrmSolaranlageTemperaturen", 966, "Temperaturen"),
                                  z("TfrmSolaranlageDruecke", 2224, "Drücke", true),
                                  z("TfrmSolaranlageKollektoren", 3000, "Kollektoren"),
                                  z("TfrmSolaranlageSystem", 955, "System"),
                                  z("TfrmSolaranlageAnforderungen", 2238, "Anforderungen")} +
                  heizungsErgebnis()});
    t.append({ERDWAERMEQUELLE, 3353, QStringLiteral("Erdwärmequelle"), QStringLiteral("erdwaermequelle"),
              false,
              QList<TSeitenZeile>{kt, dr, z("TfrmErdwaermequelleWaermepumpen", 3358, "Wärmepumpen"),
                                  z("TfrmErdwaermequelleSystem", 3390, "Wärmequellenanlage"), an} +
                  heizungsErgebnis()});
    t.append({SCHNELLAUSLEGUNG,
              914,
              QStringLiteral("Schnell-Auslegung"),
              QStringLiteral("schnellauslegung"),
              true,
              {z("TfrmSchnellauslegungEingabe", 401, "Eingabe"),
               z("TfrmHeizungsanlageAnforderungen", 2238, "Anforderungen"),
               z("TfrmHeizungsanlageErgebnis", 424, "Ergebnis", false, true),
               z("TfrmMainAusgabe", 262, "Ausgabe", false, true)}});
    t.append({SYSTEMKREIS, 479, QStringLiteral("getr. Systemkreis"), QStringLiteral("systemkreis"), false,
              QList<TSeitenZeile>{z("TfrmSystemkreisTemperaturen", 966, "Temperaturen"), dr,
                                  z("TfrmSystemkreisWasserinhalte", 1035, "Wasserinhalte")} +
                  heizungsErgebnis()});
    t.append({DRUCKERHOEHUNG, 370, QStringLiteral("Druckerhöhungsanlage"), QStringLiteral("druckerhoehung"),
              false,
              QList<TSeitenZeile>{z("TfrmDruckerhoehungEingabe", 401, "Eingabe"),
                                  z("TfrmDruckerhoehungDruecke", 365, "Drücke"),
                                  z("TfrmDruckerhoehungAnforderungen", 2238, "Anforderungen")} +
                  heizungsErgebnis()});
    t.append({NUR_ENTGASUNG, 717, QStringLiteral("Nur Entgasung"), QStringLiteral("nurEntgasung"), false,
              QList<TSeitenZeile>{z("TfrmNurEntgasungEingabe", 401, "Eingabe")} + heizungsErgebnis()});
    t.append({WAERMEUEBERTRAGER,
              2132,
              QStringLiteral("Heat exchanger"),
              QStringLiteral("waermeuebertrager"),
              false,
              {z("TfrmWaermeuebertragerEingabe_Halvix", 401, "Eingabe", true),
               z("TfrmWaermeuebertragerErgebnis", 424, "Ergebnis", false, true),
               z("TfrmMainAusgabe", 262, "Ausgabe", false, true)},
              {3251, QStringLiteral("Die Berechnung der Wärmeübertrager konnte nicht geladen werden. Der "
                                    "Programmteil kann nicht fortgeführt werden.")}});
    return t;
}

QMap<QPair<int, int>, TSeitenFabrik>& fabriken() {
    static QMap<QPair<int, int>, TSeitenFabrik> f;
    return f;
}

QMap<int, TSeitenVorbereitung>& vorbereitungen() {
    static QMap<int, TSeitenVorbereitung> v;
    return v;
}

QList<TSprachfolge>& sprachfolgen() {
    static QList<TSprachfolge> f;
    return f;
}

} // namespace

const QList<TProgrammteilInfo>& programmteilTabelle() {
    static const QList<TProgrammteilInfo> t = baueTabelle();
    return t;
}

const TProgrammteilInfo* programmteilInfo(t_enumProgrammteil teil) {
    for (const auto& i : programmteilTabelle())
        if (i.teil == teil)
            return &i;
    return nullptr;
}

int auswahlIndex(t_enumProgrammteil teil) {
    const auto& t = programmteilTabelle();
    for (int i = 0; i < t.size(); ++i)
        if (t.at(i).teil == teil)
            return i;
    return -1;
}

QString programmteilText(t_enumProgrammteil teil) {
    if (const auto* i = programmteilInfo(teil))
        return getLocalizedText(i->textId, i->text);
    return getLocalizedText(824, QStringLiteral("Programmteile"));
}

void registriereSeite(t_enumProgrammteil teil, int zeile, TSeitenFabrik fabrik) {
    fabriken().insert({int(teil), zeile}, std::move(fabrik));
}

bool registriereSeitenKlasse(const QString& klasse, const TSeitenFabrik& fabrik) {
    bool genannt = false;
    for (const TProgrammteilInfo& info : programmteilTabelle())
        for (int zeile = 0; zeile < info.seiten.size(); ++zeile)
            if (info.seiten.at(zeile).klasse == klasse) {
                registriereSeite(info.teil, zeile, fabrik);
                genannt = true;
            }
    if (!genannt)
        writelnQuiran(QStringLiteral("Keine Seitenliste nennt %1").arg(klasse));
    return genannt;
}

void registriereSeitenVorbereitung(t_enumProgrammteil teil, TSeitenVorbereitung vorbereitung) {
    vorbereitungen().insert(int(teil), std::move(vorbereitung));
}

TVorbereitung bereiteProgrammteilVor(t_enumProgrammteil teil) {
    const auto it = vorbereitungen().constFind(int(teil));
    if (it == vorbereitungen().constEnd() || !*it)
        return {};
    try {
        return (*it)();
    } catch (const std::exception& e) {
        const QString text = QString::fromLocal8Bit(e.what());
        writelnQuiran(text);
        return {false, text};
    }
}

void registriereSprachfolge(TSprachfolge folge) {
    if (folge)
        sprachfolgen().append(std::move(folge));
}

void folgeSprache() {
    // A text that stays in the earlier language is no reason to keep the others from following.
    for (const TSprachfolge& f : std::as_const(sprachfolgen())) {
        try {
            f();
        } catch (const std::exception& e) {
            writelnQuiran(QString::fromLocal8Bit(e.what()));
        }
    }
}

void entferneSeitenFabriken() {
    fabriken().clear();
    vorbereitungen().clear();
    sprachfolgen().clear();
}

TQuiranStandardForm* erzeugeSeite(t_enumProgrammteil teil, int zeile, QWidget* owner) {
    const TProgrammteilInfo* info = programmteilInfo(teil);
    if (!info || zeile < 0 || zeile >= info->seiten.size())
        return nullptr;
    const TSeitenZeile& s = info->seiten.at(zeile);
    const bool projekt = teil == PROJEKTVERWALTUNG;
    const int schritt = projekt ? -1 : zeile + 1;
    const int gesamt = projekt ? -1 : int(info->seiten.size());
    const auto it = fabriken().constFind({int(teil), zeile});
    if (it != fabriken().constEnd() && *it)
        return (*it)(owner, schritt, gesamt, teil, s.ergebnis, s.experte);
    return new TfrmPlatzhalterSeite(owner, schritt, gesamt, teil, s.ergebnis, s.experte, s.klasse, s.titel);
}
