/*
 * Keeps each side's chosen medium in step with the engine's lists and turns that choice into fluid
 * properties. The index setters look up a code and hand it to the value setters, which write it
 * into the side; a new medium also resets the concentration and then triggers the recalculation
 * callback. The concentrations offered serve as keys into the fluid table, where
 * interpoliereStoffdaten matches them exactly. berechneStoffwerte reads the temperatures of both
 * sides, because which one is warm depends on the pair, so they must be set before it is called.
 */
#include "modules/WaermeuebertragerMedien.h"

#include "foundation/Codepages.h"
#include "foundation/QuiranFluiddichte.h"
#include "foundation/whandle.h"

#include <cmath>
#include <utility>

namespace {

struct t_BekanntesMedium {
    int code;
    const char* engineName;
    t_LocalizedString text;
    const char* tabellenname;
};

const QList<t_BekanntesMedium>& bekannteMedien() {
    static const QList<t_BekanntesMedium> liste{
        {MEDIUM_WASSER, "Wasser", {1028, "Wasser"}, "Wasser"},
        {MEDIUM_ETHYLENGLYKOL, "Ethylenglykol", {436, "Ethylenglykol"}, "Ethylenglykol"},
        {MEDIUM_PROPYLENGLYKOL, "Propylenglykol", {830, "Propylenglykol"}, "Propylenglykol"},
    };
    return liste;
}

QString tabellenname(int code) {
    for (const auto& m : bekannteMedien())
        if (m.code == code)
            return QLatin1String(m.tabellenname);
    return {};
}

// f is the weight of the upper row: 0 gives unten, 1 gives oben, and 0.5 between densities 1000
// and 990 gives 995. The medium, concentration and temperature of the result stay those of the
// lower row.
t_QuiranWTStoffdaten zwischen(const t_QuiranWTStoffdaten& unten, const t_QuiranWTStoffdaten& oben, double f) {
    t_QuiranWTStoffdaten r = unten;
    const auto mische = [f](double a, double b) { return a + (b - a) * f; };
    r.Dich = mische(unten.Dich, oben.Dich);
    r.Wkap = mische(unten.Wkap, oben.Wkap);
    r.Visk = mische(unten.Visk, oben.Visk);
    r.Wlei = mische(unten.Wlei, oben.Wlei);
    r.Epi = mische(unten.Epi, oben.Epi);
    r.Dru = mische(unten.Dru, oben.Dru);
    r.Dida = mische(unten.Dida, oben.Dida);
    return r;
}

} // namespace

t_LocalizedString mediumText(int code, const QString& engineName) {
    // Either the code or the name is enough, so a name match on an earlier entry wins over a code
    // match on a later one. Names from zerlegeHalvixListe are not trimmed, so water is also
    // recognised with a leading space.
    for (const auto& m : bekannteMedien())
        if (m.code == code || engineName.compare(QLatin1String(m.engineName), Qt::CaseInsensitive) == 0 ||
            (m.code == MEDIUM_WASSER &&
             engineName.compare(QLatin1String(" Wasser"), Qt::CaseInsensitive) == 0))
            return m.text;
    return {keinText.translationID, engineName};
}

// setSubMediumWert takes the first entry as the default of a newly chosen medium, so the order
// matters: ethylene glycol starts at 20, propylene glycol at 25.
TIntegerArray konzentrationenDesMediums(int code) {
    switch (code) {
    case MEDIUM_WASSER:
        return {100};
    case MEDIUM_ETHYLENGLYKOL:
        return {20, 25, 30, 34, 50};
    case MEDIUM_PROPYLENGLYKOL:
        return {25, 38, 47};
    default:
        return {25, 50, 75, 100};
    }
}

double volumenanteilDerKonzentration(int code, double anteil) {
    switch (code) {
    case MEDIUM_ETHYLENGLYKOL:
        return volumenanteilGlykol(t_enumGlykol::ETHYLENGLYKOL, anteil);
    case MEDIUM_PROPYLENGLYKOL:
        return volumenanteilGlykol(t_enumGlykol::PROPYLENGLYKOL, anteil);
    default:
        return anteil;
    }
}

bool istAusgeschlosseneKlasse(const QString& name) {
    static const QStringList ausgeschlossen{
        QStringLiteral("SAE Öle"), QStringLiteral("Sonstige Maschinenöle"), QStringLiteral("alte Medien")};
    return ausgeschlossen.contains(name, Qt::CaseInsensitive);
}

QList<t_HalvixListenEintrag> zerlegeHalvixListe(const QByteArray& text) {
    QList<t_HalvixListenEintrag> liste;
    // The engine writes Windows-1252 whatever the desktop's encoding.
    const QString dekodiert = fromAnsi(text);
    // Empty parts are kept, so an empty text gives one entry with id 0 and no name, and a trailing
    // "||" adds another such entry.
    for (const QString& eintrag : dekodiert.split(QLatin1String("||"))) {
        const qsizetype trenner = eintrag.indexOf(u';');
        t_HalvixListenEintrag e;
        e.id = StrToIntTolerant(trenner < 0 ? eintrag : eintrag.left(trenner));
        if (trenner >= 0)
            e.name = eintrag.mid(trenner + 1);
        liste.append(e);
    }
    return liste;
}

// The sides are held by reference, so they must outlive this object.
TWaermeuebertragerMedien::TWaermeuebertragerMedien(t_WaermeuebertragerSxSx& s1s2,
                                                   t_WaermeuebertragerSxSx& s3s4,
                                                   std::function<void()> neuBerechnen)
    : s1s2(s1s2), s3s4(s3s4), neuBerechnen(std::move(neuBerechnen)) {}

void TWaermeuebertragerMedien::setArrMedium(const t_ArrLocalizedMedium& value) {
    arrMedium = value;
    arrMediumVereint.clear();
    for (const t_LocalizedMedium& klasse : arrMedium)
        for (const t_SubLocalizedMedium& medium : klasse.sub) {
            // A medium listed under several classes enters the united list once, as the entry met
            // first, whose parentMediaID then decides the class chosen with it.
            bool vorhanden = false;
            for (const t_SubLocalizedMedium& m : std::as_const(arrMediumVereint))
                vorhanden = vorhanden || m.wert == medium.wert;
            if (!vorhanden)
                arrMediumVereint.append(medium);
        }
    // The class goes first with unitedMediaData set, which leaves the medium alone; without it a
    // changed class would pick its own first medium and lose the stored one. The second call then
    // moves the class to the one the medium belongs to. If the first side's medium changes, the
    // callback runs before the second side has been matched.
    for (bool forS3S4 : {false, true}) {
        setMediumIndex(searchMediumIndex(forS3S4), forS3S4, true);
        setSubMediumIndex(searchSubMediumIndex(forS3S4, true), forS3S4, true, false);
    }
}

// 0 also stands for a code that is not in the list and for an empty list, so the size must be
// checked before the index is used.
int TWaermeuebertragerMedien::searchMediumIndex(bool forS3S4) const {
    for (qsizetype i = 0; i < arrMedium.size(); ++i)
        if (arrMedium.at(i).wert == seite(forS3S4).mediumWert)
            return int(i);
    return 0;
}

const t_ArrSubLocalizedMedium& TWaermeuebertragerMedien::medienDerAuswahl(bool forS3S4,
                                                                          bool unitedMediaData) const {
    static const t_ArrSubLocalizedMedium keine;
    if (unitedMediaData)
        return arrMediumVereint;
    if (arrMedium.isEmpty())
        return keine;
    return arrMedium.at(searchMediumIndex(forS3S4)).sub;
}

int TWaermeuebertragerMedien::searchSubMediumIndex(bool forS3S4, bool unitedMediaData) const {
    const t_ArrSubLocalizedMedium& liste = medienDerAuswahl(forS3S4, unitedMediaData);
    for (qsizetype i = 0; i < liste.size(); ++i)
        if (liste.at(i).wert == seite(forS3S4).subMediumWert)
            return int(i);
    return 0;
}

t_DialogueForPermission TWaermeuebertragerMedien::setMediumIndex(int index, bool forS3S4,
                                                                 bool unitedMediaData) {
    if (arrMedium.isEmpty())
        return keinDialog;
    const int i = std::clamp(index, 0, int(arrMedium.size()) - 1);
    return setMediumWert(arrMedium.at(i).wert, forS3S4, unitedMediaData);
}

t_DialogueForPermission TWaermeuebertragerMedien::setMediumWert(int value, bool forS3S4,
                                                                bool unitedMediaData) {
    if (seite(forS3S4).mediumWert == value)
        return keinDialog;
    seite(forS3S4).mediumWert = value;
    // The class code must already be stored here, because setSubMediumIndex finds the media
    // through the class of the side.
    if (!unitedMediaData)
        setSubMediumIndex(0, forS3S4, false, false);
    return keinDialog;
}

t_DialogueForPermission TWaermeuebertragerMedien::setSubMediumIndex(int index, bool forS3S4,
                                                                    bool unitedMediaData,
                                                                    bool innerCalculation) {
    const t_ArrSubLocalizedMedium& liste = medienDerAuswahl(forS3S4, unitedMediaData);
    if (liste.isEmpty())
        return keinDialog;
    const t_SubLocalizedMedium gewaehlt = liste.at(std::clamp(index, 0, int(liste.size()) - 1));
    // The medium's own class, found by its code (the list position of the class is no class code).
    if (unitedMediaData && !innerCalculation)
        for (const t_LocalizedMedium& klasse : std::as_const(arrMedium))
            if (klasse.wert == gewaehlt.parentMediaID) {
                // The flag keeps setMediumWert from choosing the first medium of that class on the
                // way, which could reset the concentration and call back once too often.
                setMediumWert(klasse.wert, forS3S4, true);
                break;
            }
    return setSubMediumWert(gewaehlt.wert, forS3S4);
}

// Choosing the medium already set keeps the concentration and makes no callback. Otherwise the
// code is stored first, as makeArrKonzentration reads it from the side, and the callback comes
// last so that it sees medium and concentration together: switching from water to code 187 calls
// back with 20 %.
t_DialogueForPermission TWaermeuebertragerMedien::setSubMediumWert(int value, bool forS3S4) {
    t_WaermeuebertragerSxSx& s = seite(forS3S4);
    if (s.subMediumWert == value)
        return keinDialog;
    s.subMediumWert = value;
    const TIntegerArray konzentrationen = makeArrKonzentration(forS3S4);
    s.konzentration = konzentrationen.isEmpty() ? 100.0 : konzentrationen.first();
    if (neuBerechnen)
        neuBerechnen();
    return keinDialog;
}

t_LocalizedMedium TWaermeuebertragerMedien::getAktuellesMedium(bool forS3S4) const {
    const int i = searchMediumIndex(forS3S4);
    if (i < arrMedium.size())
        return arrMedium.at(i);
    return {};
}

t_SubLocalizedMedium TWaermeuebertragerMedien::getAktuellesSubMedium(bool forS3S4,
                                                                     bool unitedMediaData) const {
    const t_ArrSubLocalizedMedium& liste = medienDerAuswahl(forS3S4, unitedMediaData);
    const int i = searchSubMediumIndex(forS3S4, unitedMediaData);
    if (i < liste.size())
        return liste.at(i);
    return {};
}

TIntegerArray TWaermeuebertragerMedien::makeArrKonzentration(bool forS3S4) const {
    return konzentrationenDesMediums(seite(forS3S4).subMediumWert);
}

t_QuiranWTStoffdaten interpoliereStoffdaten(const t_ArrQuiranWTStoffdaten& tabelle, int code, int konz,
                                            double temperatur) {
    const QString name = tabellenname(code);
    const auto passt = [&](const t_QuiranWTStoffdaten& z) {
        // The concentration must equal that of the row; nothing is interpolated between
        // concentrations.
        return !name.isEmpty() && z.Konz == konz && z.Med.compare(name, Qt::CaseInsensitive) == 0;
    };
    if (!std::isfinite(temperatur))
        return {};
    // The truncated value only selects the rows; the weight below uses the temperature itself.
    // With rows at 20 and 25, 22.5 is truncated to 22, selects both and gets the weight (22.5 -
    // 20) / 5 = 0.5.
    const double t = std::trunc(temperatur);
    qsizetype unten = -1, oben = -1;
    // The last row at or below t is the lower one; the next loop falls back to the first matching
    // row when t lies before the table. The loops for oben mirror this with the first row above t
    // and the last matching row.
    for (qsizetype i = tabelle.size() - 1; i >= 0 && unten < 0; --i)
        if (passt(tabelle.at(i)) && tabelle.at(i).Temp <= t)
            unten = i;
    for (qsizetype i = 0; i < tabelle.size() && unten < 0; ++i)
        if (passt(tabelle.at(i)))
            unten = i;
    for (qsizetype i = 0; i < tabelle.size() && oben < 0; ++i)
        if (passt(tabelle.at(i)) && tabelle.at(i).Temp > t)
            oben = i;
    for (qsizetype i = tabelle.size() - 1; i >= 0 && oben < 0; --i)
        if (passt(tabelle.at(i)))
            oben = i;
    if (unten < 0 || oben < 0)
        return {};
    const t_QuiranWTStoffdaten& u = tabelle.at(unten);
    const t_QuiranWTStoffdaten& o = tabelle.at(oben);
    const double d = o.Temp - u.Temp;
    // When both searches meet on the same row, d is 0 and the weight stays 0 instead of dividing
    // by zero.
    const double f = istGleich(d, 0.0, QUIRAN_EPS) ? 0.0 : (temperatur - u.Temp) / d;
    return zwischen(u, o, f);
}

QChar ermittlePhase(const t_QuiranWTStoffdaten& werte, bool forS3S4, const t_WaermeuebertragerSxSx& s1s2,
                    const t_WaermeuebertragerSxSx& s3s4) {
    if (!istGroesser(werte.Epi, 0.0))
        return u'F';
    // Comparing the sums equals comparing the mean temperatures. With 70 and 50 against 40 and 60,
    // 120 exceeds 100 and the primary side is warm; equal sums make the secondary side the warm
    // one.
    const bool primaerWarm = istGroesser(s1s2.eintrittstemperatur + s1s2.austrittstemperatur,
                                         s3s4.eintrittstemperatur + s3s4.austrittstemperatur);
    const bool warm = forS3S4 ? !primaerWarm : primaerWarm;
    return warm ? u'K' : u'V';
}

void berechneStoffwerte(const t_ArrQuiranWTStoffdaten& tabelle, bool forS3S4, t_WaermeuebertragerSxSx& s1s2,
                        t_WaermeuebertragerSxSx& s3s4) {
    t_WaermeuebertragerSxSx& s = forS3S4 ? s3s4 : s1s2;
    const int k = rundeZuInteger(s.konzentration);
    const double mitte = (s.eintrittstemperatur + s.austrittstemperatur) / 2.0;
    t_QuiranWTStoffdaten p = interpoliereStoffdaten(tabelle, s.subMediumWert, k, mitte);
    if (istGroesser(p.Epi, 0.0))
        p = interpoliereStoffdaten(tabelle, s.subMediumWert, k, s.eintrittstemperatur);
    t_QuiranWTStoffdaten ein = p, aus = p;
    // For a liquid the viscosity is the mean of the values at inlet and outlet: at 70 and 50 °C it
    // averages those two, while the other properties come from 60 °C. Otherwise ein and aus both
    // stay p.
    if (ermittlePhase(p, forS3S4, s1s2, s3s4) == u'F') {
        ein = interpoliereStoffdaten(tabelle, s.subMediumWert, k, s.eintrittstemperatur);
        aus = interpoliereStoffdaten(tabelle, s.subMediumWert, k, s.austrittstemperatur);
    }
    s.eRho = p.Dich;
    s.eCp = p.Wkap;
    s.eEta = (ein.Visk + aus.Visk) / 2.0;
    s.eLam = p.Wlei;
    s.eEpi = p.Epi;
    s.eDru = p.Dru;
    s.eDida = p.Dida;
}
