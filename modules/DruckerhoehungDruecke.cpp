#include "modules/DruckerhoehungDruecke.h"

#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/AusdehnungDruecke.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <limits>

namespace {

namespace X = XmlDruckerhoehung;

// The pumps must start at least this far above the mains' minimum.
constexpr double EINSCHALT_UEBER_VERSORGUNG = 1.0;
// The pressure-side safety valve responds at this share of the mains' maximum plus the pumps' head.
constexpr double ANSPRECH_ANTEIL_VERSORGUNG = 0.9;
// The pump head is limited so that the station never pushes the house above this pressure.
constexpr double MAX_ANLAGENDRUCK = 17.6;
// 10 m of water column make 1 bar.
constexpr double MWS_JE_BAR = 10.0;
// A side without a bound of its own.
constexpr double OHNE_GRENZE = std::numeric_limits<double>::infinity();

// Where the cut-out sits above the cut-in under a control: its default, and the band a typed one must
// keep. A cascade's cut-out has no upper bound of its own, only the pumps' one.
struct t_Ausschaltband {
    double standard;
    double mindestens;
    double hoechstens;
};
constexpr t_Ausschaltband AUSSCHALT_KASKADE{2.0, 0.5, OHNE_GRENZE};
constexpr t_Ausschaltband AUSSCHALT_DREHZAHL{0.5, 0.2, 0.8};

const t_Ausschaltband& ausschaltband(t_enumDruckerhoehungPumpenregelung regelung) {
    return regelung == DREHZAHLGEREGELT ? AUSSCHALT_DREHZAHL : AUSSCHALT_KASKADE;
}

} // namespace

const TDruckerhoehungDruecke::Eingabewerte& TDruckerhoehungDruecke::eingabewerte() {
    using D = TDruckerhoehungDruecke;
    static const Eingabewerte tabelle{
        zahl(&D::minVersorgungsdruck,
             druckwert(X::minVersorgung, {650, QStringLiteral("Min. Druck des Wassernetzes")},
                       {2018, QStringLiteral("Geben Sie den minimalen Versorgungsdruck (Fließdruck) auf der "
                                             "Saugseite der Druckerhöhungsanlage in bar an.")},
                       t_Wertgrenzen{0.5, 14.5}),
             &D::setMinVersorgungsdruck),
        zahl(&D::maxVersorgungsdruck,
             druckwert(X::maxVersorgung, {633, QStringLiteral("Max. Druck des Wassernetzes")},
                       {2019, QStringLiteral("Geben Sie den maximalen Versorgungsdruck (Ruhedruck) auf der "
                                             "Saugseite der Druckerhöhungsanlage in bar an.")},
                       t_Wertgrenzen{0.5, 16.0}),
             &D::setMaxVersorgungsdruck),
        ganzzahl(&D::maxFoerderhoehe,
                 t_Eingabewert(X::maxFoerderhoehe,
                               {628, QStringLiteral("Max. Förderhöhe der Druckerhöhungsanlage")},
                               {784, QStringLiteral("mWS")},
                               {2020, QStringLiteral("Geben Sie die maximale Förderhöhe (Nullförderhöhe) der "
                                                     "Druckerhöhungsanlage in mWS an.")},
                               t_Wertgrenzen{0.0, 160.0})
                     .beschriftet({628, QStringLiteral("Max. Förderhöhe der Pumpen")})
                     .angezeigt(0),
                 &D::setMaxFoerderhoehe),
        zahl(&D::einschaltdruck,
             druckwert(X::einschalt, {404, QStringLiteral("Einschaltdruck")},
                       {2021, QStringLiteral("Geben Sie den Einschaltdruck in bar bei kaskadengeregelten "
                                             "Druckerhöhungsanlagen an. Bei drehzahlgeregelten Anlagen "
                                             "entspricht er dem Solldruck.")},
                       t_Wertgrenzen{1.0, 15.5}),
             &D::setEinschaltdruck),
        // A typed cut-out is checked against the control's band, never only raised to the default.
        vorschlag(
            &D::ausschaltdruck,
            druckwert(X::ausschalt, {282, QStringLiteral("Ausschaltdruck der Pumpen")},
                      {2022, QStringLiteral("Geben Sie den Ausschaltdruck in bar bei kaskadengeregelten "
                                            "Druckerhöhungsanlagen an. Bei drehzahlgeregelten Anlagen "
                                            "ergibt er sich aus dem Solldruck und liegt 0,2 bis 0,8 bar "
                                            "darüber.")},
                      t_Wertgrenzen{1.1, 16.0}),
            [](D& d, double v) { return d.setAusschaltdruck(v, false); }),
        vonHand(&D::ausschaltdruck, X::ausschaltManuell),
    };
    return tabelle;
}

TDruckerhoehungDruecke::TDruckerhoehungDruecke(TQuiranTools* toolsObject, double minVersorgungsdruck,
                                               double maxVersorgungsdruck, int maxFoerderhoehe,
                                               double einschaltdruck, double ausschaltdruck,
                                               bool manualAusschaltdruck, bool ersterAufruf,
                                               TDruckerhoehungEingabe* objEingabe)
    : objEingabe(objEingabe) {
    addObj(toolsObject);
    if (!ersterAufruf) {
        const TVorschlagswert aus{ausschaltdruck, manualAusschaltdruck};
        uebernimm({minVersorgungsdruck, maxVersorgungsdruck, maxFoerderhoehe, einschaltdruck, aus}, false);
        return;
    }
    this->ausschaltdruck.manuell = manualAusschaltdruck;
    setMaxFoerderhoehe(maxFoerderhoehe);
    setMinVersorgungsdruck(minVersorgungsdruck);
    if (maxVersorgungsdruck > 0.0)
        setMaxVersorgungsdruck(maxVersorgungsdruck);
    if (einschaltdruck > 0.0)
        setEinschaltdruck(einschaltdruck);
    if (ausschaltdruck > 0.0)
        setAusschaltdruck(ausschaltdruck, false);
}

std::unique_ptr<TDruckerhoehungDruecke>
TDruckerhoehungDruecke::loadXML(TQuiranTools* toolsObject, const QString& xmlContent, bool starteAnwendung,
                                TDruckerhoehungEingabe* objEingabe, t_enumProgrammteil einsatzbereich) {
    Q_UNUSED(einsatzbereich);
    const auto w = ladeWerte(toolsObject, DRUCKERHOEHUNG, xmlContent);
    return std::make_unique<TDruckerhoehungDruecke>(toolsObject, w.minVersorgungsdruck, w.maxVersorgungsdruck,
                                                    w.maxFoerderhoehe, w.einschaltdruck, w.ausschaltdruck,
                                                    w.ausschaltdruck.manuell, starteAnwendung, objEingabe);
}

t_DialogueForPermission TDruckerhoehungDruecke::begrenzt(double& value, double unten, double oben,
                                                         const t_DialogueForPermission& D,
                                                         const t_Grenzregeln& regeln) const {
    if (!istKleiner(value, unten) && !istGroesser(value, oben))
        return D;
    const bool darunter = istKleiner(value, unten);
    value = darunter ? unten : oben;
    return regelDialog(tools, darunter ? regeln.unten : regeln.oben, value, regeln.dezimalen, regeln.einheit);
}

t_enumDruckerhoehungPumpenregelung TDruckerhoehungDruecke::regelung() const {
    return objEingabe ? objEingabe->getPumpenregelung() : KASKADE;
}

double TDruckerhoehungDruecke::standardAusschaltdruck(t_enumDruckerhoehungPumpenregelung r) const {
    return einschaltdruck + ausschaltband(r).standard;
}

double TDruckerhoehungDruecke::ansprechdruckDruckseite() const {
    return ANSPRECH_ANTEIL_VERSORGUNG * maxVersorgungsdruck + maxFoerderhoehe / MWS_JE_BAR;
}

double TDruckerhoehungDruecke::maxAusschaltdruck() const {
    // The pumps reach the mains' maximum plus their head; the valve of the pressure-side vessel responds
    // below that, and the pumps must cut out before it does. A weak mains without head would ask for less
    // than any cut-out may be: the lowest one stands.
    return std::max(std::min(maxVersorgungsdruck + maxFoerderhoehe / MWS_JE_BAR, ansprechdruckDruckseite()),
                    eingabewerte().wert(X::ausschalt).grenzen.Min);
}

void TDruckerhoehungDruecke::pruefeAusschaltdruckUnterGrenze() {
    if (istGroesser(ausschaltdruck, maxAusschaltdruck()))
        setzeAusschaltdruck(ausschaltdruck, false, true);
}

TWertwaechter TDruckerhoehungDruecke::beobachteFolgen(QLatin1String eigener) const {
    // The mains' maximum and the cut-in are the user's; the cut-out is where it was typed by hand.
    TWertwaechter w(tools);
    const auto& werte = eingabewerte();
    if (eigener != X::maxVersorgung)
        w.beobachte(
            true, werte.wert(X::maxVersorgung), [this] { return maxVersorgungsdruck; },
            QStringLiteral("PmaxV ≥ PminV"));
    if (eigener != X::einschalt)
        w.beobachte(
            true, werte.wert(X::einschalt), [this] { return einschaltdruck; },
            QStringLiteral("pE ≥ PminV + %1").arg(zahlText(EINSCHALT_UEBER_VERSORGUNG, 1)));
    if (eigener != X::ausschalt)
        w.beobachte(
            ausschaltdruck.manuell, werte.wert(X::ausschalt), [this] { return ausschaltdruck.wert; },
            TWertwaechter::Regel([this](double vorher, double nachher) {
                const t_Ausschaltband& band = ausschaltband(regelung());
                if (nachher > vorher)
                    return QStringLiteral("pA ≥ pE + %1").arg(zahlText(band.mindestens, 1));
                if (istGleich(nachher, maxAusschaltdruck(), QUIRAN_EPS))
                    return QStringLiteral("pA ≤ %1 × PmaxV + H / %2")
                        .arg(zahlText(ANSPRECH_ANTEIL_VERSORGUNG, 1), zahlText(MWS_JE_BAR, 0));
                return QStringLiteral("pA ≤ pE + %1").arg(zahlText(band.hoechstens, 1));
            }));
    return w;
}

t_DialogueForPermission TDruckerhoehungDruecke::setMinVersorgungsdruck(double value) {
    const TWertwaechter folgen = beobachteFolgen(X::minVersorgung);
    const t_DialogueForPermission D = pruefeWert(X::minVersorgung, value);
    if (aendereWert(minVersorgungsdruck, value)) {
        setMaxVersorgungsdruck(maxVersorgungsdruck);
        setEinschaltdruck(einschaltdruck);
    }
    return folgen.melde(D);
}

t_DialogueForPermission TDruckerhoehungDruecke::setMaxVersorgungsdruck(double value) {
    const TWertwaechter folgen = beobachteFolgen(X::maxVersorgung);
    t_DialogueForPermission D = pruefeWert(X::maxVersorgung, value);
    D = begrenzt(value, minVersorgungsdruck, OHNE_GRENZE, D,
                 {QStringLiteral("PmaxV ≥ PminV"), QString(), EINHEIT_BAR});
    if (aendereWert(maxVersorgungsdruck, value))
        pruefeAusschaltdruckUnterGrenze();
    return folgen.melde(D);
}

t_DialogueForPermission TDruckerhoehungDruecke::setMaxFoerderhoehe(int value) {
    const TWertwaechter folgen = beobachteFolgen(X::maxFoerderhoehe);
    double hoehe = value;
    t_DialogueForPermission D = pruefeWert(X::maxFoerderhoehe, hoehe);
    hoehe = rundeZuInteger(hoehe);
    D = begrenzt(
        hoehe, -OHNE_GRENZE, rundeZuInteger((MAX_ANLAGENDRUCK - maxVersorgungsdruck) * MWS_JE_BAR), D,
        {QString(),
         QStringLiteral("H ≤ (%1 − PmaxV) × %2").arg(zahlText(MAX_ANLAGENDRUCK, 1), zahlText(MWS_JE_BAR, 0)),
         {784, QStringLiteral("mWS")},
         0});
    if (int(hoehe) != maxFoerderhoehe) {
        maxFoerderhoehe = int(hoehe);
        pruefeAusschaltdruckUnterGrenze();
    }
    return folgen.melde(D);
}

t_DialogueForPermission TDruckerhoehungDruecke::setEinschaltdruck(double value) {
    const TWertwaechter folgen = beobachteFolgen(X::einschalt);
    t_DialogueForPermission D = pruefeWert(X::einschalt, value);
    D = begrenzt(value, minVersorgungsdruck + EINSCHALT_UEBER_VERSORGUNG, OHNE_GRENZE, D,
                 {QStringLiteral("pE ≥ PminV + %1").arg(zahlText(EINSCHALT_UEBER_VERSORGUNG, 1)), QString(),
                  EINHEIT_BAR});
    if (aendereWert(einschaltdruck, value))
        setAusschaltdruck(ausschaltdruck.manuell ? ausschaltdruck : einschaltdruck, true);
    return folgen.melde(D);
}

t_DialogueForPermission TDruckerhoehungDruecke::setAusschaltdruck(double value, bool internCalculate) {
    return setzeAusschaltdruck(value, internCalculate, false);
}

t_DialogueForPermission TDruckerhoehungDruecke::setzeAusschaltdruck(double value, bool internCalculate,
                                                                    bool folge) {
    t_DialogueForPermission D = pruefeWert(X::ausschalt, value);
    if (internCalculate && objEingabe) {
        value = std::max(value, standardAusschaltdruck(regelung()));
    } else {
        const t_Ausschaltband& band = ausschaltband(regelung());
        D = begrenzt(value, einschaltdruck + band.mindestens, einschaltdruck + band.hoechstens, D,
                     {QStringLiteral("pA ≥ pE + %1").arg(zahlText(band.mindestens, 1)),
                      QStringLiteral("pA ≤ pE + %1").arg(zahlText(band.hoechstens, 1)), EINHEIT_BAR});
    }
    const double grenze = maxAusschaltdruck();
    if (istGroesser(value, grenze)) {
        value = grenze;
        D = regelDialog(tools,
                        QStringLiteral("pA ≤ %1 × PmaxV + H / %2")
                            .arg(zahlText(ANSPRECH_ANTEIL_VERSORGUNG, 1), zahlText(MWS_JE_BAR, 0)),
                        grenze, 1, EINHEIT_BAR, folge);
    }
    // The default above a high cut-in may pass the highest cut-out there is.
    const double hoechster = eingabewerte().wert(X::ausschalt).grenzen.Max;
    if (istGroesser(value, hoechster))
        value = hoechster;
    aendereWert(ausschaltdruck.wert, value);
    if (objEingabe)
        ausschaltdruck.manuell = !istGleich(ausschaltdruck, standardAusschaltdruck(regelung()), QUIRAN_EPS);
    return D;
}

void TDruckerhoehungDruecke::folgeRegelung(t_enumDruckerhoehungPumpenregelung alt) {
    if (istGleich(ausschaltdruck, standardAusschaltdruck(alt), QUIRAN_EPS))
        setAusschaltdruck(standardAusschaltdruck(regelung()), false);
    else if (objEingabe)
        ausschaltdruck.manuell = !istGleich(ausschaltdruck, standardAusschaltdruck(regelung()), QUIRAN_EPS);
}

QList<TDruckerhoehungDruecke::t_Druckwert> TDruckerhoehungDruecke::bildBalken() const {
    const QColor blau(0x11, 0x5B, 0xB0);
    const QColor rot(0xC8, 0x03, 0x00);
    const QColor gruen(0x88, 0xBA, 0x14);
    const std::array<t_Druckwert, 4> werte = {{
        {minVersorgungsdruck, blau, {783, QStringLiteral("PminV")}},
        {maxVersorgungsdruck, blau, {780, QStringLiteral("PmaxV")}},
        {einschaltdruck, rot, {793, QStringLiteral("pE")}},
        {getAusschaltdruck(), gruen, {790, QStringLiteral("pA")}},
    }};
    const auto erster = [&werte](double wert) {
        return std::size_t(
            std::find_if(werte.cbegin(), werte.cend(),
                         [wert](const t_Druckwert& w) { return istGleich(w.wert, wert, QUIRAN_EPS); }) -
            werte.cbegin());
    };
    const auto kleiner = [](const t_Druckwert& a, const t_Druckwert& b) { return a.wert < b.wert; };
    const std::size_t unten = erster(std::min_element(werte.cbegin(), werte.cend(), kleiner)->wert);
    std::size_t oben = erster(std::max_element(werte.cbegin(), werte.cend(), kleiner)->wert);
    // Four equal values: the top takes another label than the bottom, so that each value is shown once.
    if (oben == unten)
        oben = unten + 1;
    QList<t_Druckwert> sortiert{werte[unten]};
    QList<t_Druckwert> mitte;
    for (std::size_t i = 0; i < werte.size(); ++i)
        if (i != unten && i != oben)
            mitte.append(werte[i]);
    std::stable_sort(mitte.begin(), mitte.end(), kleiner);
    sortiert += mitte;
    sortiert.append(werte[oben]);

    QList<t_Druckwert> balken;
    double darunter = 0.0;
    for (const t_Druckwert& w : sortiert) {
        balken.append({w.wert - darunter, w.farbe, w.text});
        darunter = w.wert;
    }
    return balken;
}

void TDruckerhoehungDruecke::drawImage(QPainter& canvas, int fontSize, const QString& fontName,
                                       QRect& clientRect) const {
    QList<TAusdehnungDruecke::t_Druckbalken> balken;
    double oben = 0.0;
    for (const t_Druckwert& b : bildBalken()) {
        balken.append({b.wert, b.farbe, b.text});
        oben += b.wert;
    }
    // Labels of up to five letters (PminV) beside the bars: one point smaller, so that they stay inside the
    // picture.
    TAusdehnungDruecke::zeichneDruckdiagramm(canvas, tools, std::max(1, fontSize - 1), fontName, clientRect,
                                             oben, balken);
}
