#include "modules/NurEntgasungBerechnung.h"

#include "database/quiranDatabase.h"
#include "database/quiranPelm.h"
#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/Angebotssatz.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungDruecke.h"

#include <QColor>
#include <QPainter>

namespace {

namespace X = XmlNurEntgasung;

constexpr t_Wertgrenzen GRENZEN_ENTGASUNG_INHALT{0.0, 2000000.0};
constexpr t_Wertgrenzen GRENZEN_ENTGASUNG_RUECKLAUF{25.0, 90.0};
constexpr t_Wertgrenzen GRENZEN_ENTGASUNG_FROSTSCHUTZ{0.0, 50.0};
constexpr t_Wertgrenzen GRENZEN_ENTGASUNG_MINDESTBETRIEB{1.0, 8.2};
constexpr t_Wertgrenzen GRENZEN_ENTGASUNG_ANSPRECH{1.5, 10.0};
constexpr t_Wertgrenzen GRENZEN_ENTGASUNG_ANLAGENEND{1.0, 9.0};
// Less glycol than this does not keep the circuit from corroding.
constexpr double MINDESTKONZENTRATION = 25.0;
// The final pressure stays at least this far below the safety valve's response pressure.
constexpr double ABSTAND_ANSPRECH = 0.5;

const t_LocalizedString EINHEIT_BAR{291, QStringLiteral("bar(ü)")};

qint8 druckhaltungAus(int wert) {
    return wert == DRUCKHALTUNG_STATION ? DRUCKHALTUNG_STATION : DRUCKHALTUNG_MAG;
}

} // namespace

// ---- Input ------------------------------------------------------------------------------------------

TNurEntgasungEingabe::TNurEntgasungEingabe(TQuiranTools* toolsObject, const t_NurEntgasungWerte& werte,
                                           bool starteAnwendung, t_enumProgrammteil auslegenFuer)
    : auslegenFuer(auslegenFuer) {
    addObj(toolsObject);
    manualAnsprech = werte.manualAnsprech;
    manualAnlagenend = werte.manualAnlagenend;
    if (starteAnwendung) {
        // The fields start at 0, so that each setter sees a change and applies its dependent values.
        setInhalt(werte.inhalt);
        setDruckhaltungGewaehlt(werte.druckhaltungGewaehlt);
        setRuecklauf(werte.ruecklauf);
        setFrostschutz(werte.frostschutz);
        setMindestbetrieb(werte.mindestbetrieb);
        if (werte.ansprech > 0.0)
            setAnsprech(werte.ansprech, false);
        if (werte.anlagenend > 0.0)
            setAnlagenend(werte.anlagenend, false);
        setTrinkwassernetz(werte.trinkwassernetz);
        return;
    }
    inhalt = werte.inhalt;
    // Any other stored number would size for one kind and report the other.
    druckhaltungGewaehlt = druckhaltungAus(werte.druckhaltungGewaehlt);
    ruecklauf = werte.ruecklauf;
    frostschutz = werte.frostschutz;
    mindestbetrieb = werte.mindestbetrieb;
    ansprech = werte.ansprech;
    anlagenend = werte.anlagenend;
    trinkwassernetz = werte.trinkwassernetz;
}

TNurEntgasungEingabe::~TNurEntgasungEingabe() = default;

std::unique_ptr<TNurEntgasungEingabe> TNurEntgasungEingabe::loadXML(TQuiranTools* toolsObject,
                                                                    const QString& xmlContent,
                                                                    bool starteAnwendung,
                                                                    t_enumProgrammteil einsatzbereich) {
    const TQuiranXmlLeser c =
        TQuiranXmlLeser::teilbereich(toolsObject, NUR_ENTGASUNG, xmlContent, X::eingabe);
    t_NurEntgasungWerte w;
    w.inhalt = c.zahl(X::inhalt);
    // Read whole, so that a stray number is not cut into a valid kind.
    const int druckhaltung = c.ganzzahl(X::drucksystemGewaehlt);
    w.druckhaltungGewaehlt = druckhaltungAus(druckhaltung);
    w.ruecklauf = c.zahl(X::ruecklauf);
    w.frostschutz = c.zahl(X::frostschutz);
    w.mindestbetrieb = c.zahl(X::mindestbetrieb);
    w.ansprech = c.zahl(X::ansprech);
    w.anlagenend = c.zahl(X::anlagenend);
    w.trinkwassernetz = c.wahr(X::trinkwasser);
    w.manualAnsprech = c.wahr(X::ansprechManuell);
    w.manualAnlagenend = c.wahr(X::anlagenendManuell);
    return std::make_unique<TNurEntgasungEingabe>(toolsObject, w, starteAnwendung, einsatzbereich);
}

QString TNurEntgasungEingabe::createXML() const {
    QString xml;
    TVizuruz::addXML(xml, X::inhalt, inhalt, 9);
    TVizuruz::addXML(xml, X::drucksystemGewaehlt, int(druckhaltungGewaehlt));
    TVizuruz::addXML(xml, X::ruecklauf, ruecklauf, 9);
    TVizuruz::addXML(xml, X::frostschutz, frostschutz, 9);
    TVizuruz::addXML(xml, X::mindestbetrieb, mindestbetrieb, 9);
    TVizuruz::addXML(xml, X::ansprech, ansprech, 9);
    TVizuruz::addXML(xml, X::anlagenend, anlagenend, 9);
    TVizuruz::addXML(xml, X::trinkwasser, trinkwassernetz);
    TVizuruz::addXML(xml, X::ansprechManuell, manualAnsprech);
    TVizuruz::addXML(xml, X::anlagenendManuell, manualAnlagenend);
    return TVizuruz::xmlTag(X::eingabe, xml, false);
}

t_NurEntgasungWerte TNurEntgasungEingabe::werte() const {
    t_NurEntgasungWerte w;
    w.inhalt = inhalt;
    w.druckhaltungGewaehlt = druckhaltungGewaehlt;
    w.ruecklauf = ruecklauf;
    w.frostschutz = frostschutz;
    w.mindestbetrieb = mindestbetrieb;
    w.ansprech = ansprech;
    w.anlagenend = anlagenend;
    w.trinkwassernetz = trinkwassernetz;
    w.manualAnsprech = manualAnsprech;
    w.manualAnlagenend = manualAnlagenend;
    return w;
}

t_DialogueForPermission TNurEntgasungEingabe::setInhalt(double value) {
    const t_DialogueForPermission D =
        checkGrenzen(GRENZEN_ENTGASUNG_INHALT, value, 0, {542, QStringLiteral("Inhalt System/Kreis")},
                     {615, QStringLiteral("Liter")});
    inhalt = value;
    return D;
}

t_DialogueForPermission TNurEntgasungEingabe::setDruckhaltungGewaehlt(qint8 value) {
    druckhaltungGewaehlt = druckhaltungAus(value);
    return keinDialog;
}

t_DialogueForPermission TNurEntgasungEingabe::setRuecklauf(double value) {
    const t_DialogueForPermission D =
        checkGrenzen(GRENZEN_ENTGASUNG_RUECKLAUF, value, 0, {1318, QStringLiteral("Rücklauftemperatur")},
                     {743, QStringLiteral("°C")});
    ruecklauf = value;
    return D;
}

t_DialogueForPermission TNurEntgasungEingabe::setFrostschutz(double value) {
    t_DialogueForPermission D =
        checkGrenzen(GRENZEN_ENTGASUNG_FROSTSCHUTZ, value, 0, {463, QStringLiteral("Frostschutz")},
                     {2846, QStringLiteral("%")});
    if (value > 0.0 && value < MINDESTKONZENTRATION) {
        value = MINDESTKONZENTRATION;
        D = setzeDialog(
            getLocalizedString(1190, QStringLiteral("Sie haben eine zu geringe Konzentration gewählt. "
                                                    "Aus Korrosionsschutzgründen wird eine "
                                                    "Mindestdosierung  von 25% Glycol empfohlen. "
                                                    "Dies entspricht einer Frostsicherheit von ca. "
                                                    "-13 °C")),
            true);
    }
    frostschutz = value;
    return D;
}

double TNurEntgasungEingabe::vorschlagAnsprech() const {
    return TAusdehnungDruecke::checkAnsprechdruck(
        tools, auslegenFuer, mindestbetrieb,
        mindestbetrieb - TAusdehnungDruecke::cStandardDifferenz(tools, auslegenFuer));
}

double TNurEntgasungEingabe::vorschlagAnlagenend() const {
    return TAusdehnungDruecke::eEnddruck(tools, ansprech, auslegenFuer);
}

t_DialogueForPermission TNurEntgasungEingabe::setMindestbetrieb(double value) {
    const t_DialogueForPermission D =
        checkGrenzen(GRENZEN_ENTGASUNG_MINDESTBETRIEB, value, 1,
                     {1355, QStringLiteral("Mindestbetriebsdruck")}, EINHEIT_BAR);
    if (!istGleich(value, mindestbetrieb, QUIRAN_EPS)) {
        mindestbetrieb = value;
        if (manualAnsprech)
            setAnsprech(ansprech, false);
        else
            setAnsprech(vorschlagAnsprech(), true);
    }
    return D;
}

t_DialogueForPermission TNurEntgasungEingabe::setAnsprech(double value, bool internCalculate) {
    t_DialogueForPermission D =
        checkGrenzen(GRENZEN_ENTGASUNG_ANSPRECH, value, 1,
                     {243, QStringLiteral("Ansprechdruck Sicherheitsventil")}, EINHEIT_BAR);
    const double vorschlag = vorschlagAnsprech();
    if (internCalculate) {
        if (value < vorschlag)
            value = vorschlag;
    } else {
        t_DialogueForPermission minimum = keinDialog;
        value = TAusdehnungDruecke::anpassenAnsprechdruck(tools, value, mindestbetrieb, minimum);
        if (minimum.haveToShow)
            D = minimum;
    }
    if (!istGleich(value, ansprech, QUIRAN_EPS)) {
        ansprech = value;
        manualAnsprech = !istGleich(value, vorschlag, QUIRAN_EPS);
        const t_DialogueForPermission dEnd = setAnlagenend(anlagenend, !manualAnlagenend);
        if (!D.haveToShow && dEnd.haveToShow)
            D = dEnd;
    }
    return D;
}

t_DialogueForPermission TNurEntgasungEingabe::setAnlagenend(double value, bool internCalculate) {
    t_DialogueForPermission D = checkGrenzen(GRENZEN_ENTGASUNG_ANLAGENEND, value, 1,
                                             {231, QStringLiteral("Anlagenenddruck")}, EINHEIT_BAR);
    const double e = vorschlagAnlagenend();
    if (internCalculate || value < e) {
        value = e;
    } else if (istGroesser(value, ansprech - ABSTAND_ANSPRECH)) {
        // The safety valve must not respond in operation: the final pressure stays below it by the
        // plants' gap, also when the valve is lowered under a final pressure typed before.
        value = ansprech - ABSTAND_ANSPRECH;
        D = setzeDialog(getLocalizedString(1245, QStringLiteral("Ungültiger Wert")), true);
    }
    if (!istGleich(value, anlagenend, QUIRAN_EPS)) {
        anlagenend = value;
        manualAnlagenend = !istGleich(value, e, QUIRAN_EPS);
    }
    return D;
}

t_DialogueForPermission TNurEntgasungEingabe::setTrinkwassernetz(bool value) {
    trinkwassernetz = value;
    return keinDialog;
}

void TNurEntgasungEingabe::drawImage(QPainter& canvas, int fontSize, const QString& fontName,
                                     QRect& clientRect) const {
    TAusdehnungDruecke::zeichneDruckdiagramm(
        canvas, tools, fontSize, fontName, clientRect, ansprech,
        {{mindestbetrieb, QColor(17, 91, 176), {798, QStringLiteral("po")}},
         {anlagenend - mindestbetrieb, QColor(136, 186, 20), {793, QStringLiteral("pe")}},
         {ansprech - anlagenend, QColor(200, 3, 0), {802, QStringLiteral("psv")}}});
}

// ---- Manager ----------------------------------------------------------------------------------------

TNurEntgasungBerechnung::TNurEntgasungBerechnung(TQuiranTools* toolsObject, bool starteAnwendung,
                                                 const QString& xmlString)
    : TErgebnisteilBerechnung(toolsObject,
                              {.teil = NUR_ENTGASUNG, .bereich = XmlBereich::nurEntgasung, .feste = 1}),
      inputEingabe(eingabe<TNurEntgasungEingabe>()), auslegung(auslegungsplatz(0)) {
    inputEingabe = TNurEntgasungEingabe::loadXML(toolsObject, xmlString, starteAnwendung, NUR_ENTGASUNG);
    ladeErgebnisse(xmlString);
}

void TNurEntgasungBerechnung::pruefeGeladeneWerte() {
    TNurEntgasungEingabe* e = inputEingabe.get();
    bringeInGrenzen(bereichDesElements(NUR_ENTGASUNG, QString(X::eingabe)),
                    {{X::inhalt, [e] { return e->getInhalt(); }, GRENZEN_ENTGASUNG_INHALT,
                      [e](double v) { e->setInhalt(v); }},
                     {X::ruecklauf, [e] { return e->getRuecklauf(); }, GRENZEN_ENTGASUNG_RUECKLAUF,
                      [e](double v) { e->setRuecklauf(v); }},
                     {X::frostschutz, [e] { return e->getFrostschutz(); }, GRENZEN_ENTGASUNG_FROSTSCHUTZ,
                      [e](double v) { e->setFrostschutz(v); }},
                     {X::mindestbetrieb, [e] { return e->getMindestbetrieb(); },
                      GRENZEN_ENTGASUNG_MINDESTBETRIEB, [e](double v) { e->setMindestbetrieb(v); }},
                     {X::ansprech, [e] { return e->getAnsprech(); }, GRENZEN_ENTGASUNG_ANSPRECH,
                      [e](double v) { e->setAnsprech(v, false); }},
                     {X::anlagenend, [e] { return e->getAnlagenend(); }, GRENZEN_ENTGASUNG_ANLAGENEND,
                      [e](double v) { e->setAnlagenend(v, false); }}});
}

bool TNurEntgasungBerechnung::druckFuerDS() const {
    return getDruckhaltungGewaehlt() == DRUCKHALTUNG_STATION;
}

void TNurEntgasungBerechnung::berechneLoesung() {
    const TNurEntgasungEingabe& e = *inputEingabe;
    const bool forMAG = e.isUndrolisFuerMag();
    const bool glycol = e.getFrostschutz() > 0.0;
    if (auslegung &&
        auslegung->isNurEntgasungIdentic(forMAG, e.getAnlagenend(), e.getMindestbetrieb(), e.getInhalt(),
                                         e.getRuecklauf(), e.getAnsprech(), glycol, e.getTrinkwassernetz()))
        return;
    auslegung.reset();
    auslegung = TAusdehnungAuslegung::CreateForNurEntgasung(
        tools, forMAG, e.getAnlagenend(), e.getMindestbetrieb(), e.getInhalt(), e.getRuecklauf(),
        e.getAnsprech(), glycol, e.getTrinkwassernetz());
}

bool TNurEntgasungBerechnung::isLoesungVorhanden() const {
    if (!auslegung)
        return false;
    if (isUndrolisFuerMag())
        return !auslegung->getMagZubehoer().Undrolis.isEmpty();
    return !auslegung->dsErgebnisRecord().zubehoer.Undrolis.isEmpty();
}

bool TNurEntgasungBerechnung::isUndrolisFuerMag() const {
    return inputEingabe->isUndrolisFuerMag();
}

int TNurEntgasungBerechnung::getDruckhaltungGewaehlt() const {
    return inputEingabe->getDruckhaltungGewaehlt();
}

t_ArrQuiranInputDatanormArtikel TNurEntgasungBerechnung::aktuelleArtikelliste(bool nurQuiranArtikel) {
    t_ArrQuiranInputDatanormArtikel liste;
    if (auslegung)
        auslegung->anhaengenArtikelliste(liste, nurQuiranArtikel, ABSICHERUNG_SYSTEM_NETZ, 0);
    return liste;
}

t_Ausgabe_NurEntgasung TNurEntgasungBerechnung::berechneAusgabedaten(bool forPelm) const {
    Q_UNUSED(forPelm);
    const TNurEntgasungEingabe& e = *inputEingabe;
    t_Ausgabe_NurEntgasung r;
    r.inhalt = e.getInhalt();
    r.mindestbetriebsdruck = e.getMindestbetrieb();
    r.enddruck = e.getAnlagenend();
    r.ansprechdruckSV = e.getAnsprech();
    r.anforderungen =
        getLocalizedString(757, QStringLiteral("autom. Nachspeisung / zentrale automatische Entgasung"));
    r.ds = e.getDruckhaltungGewaehlt() == DRUCKHALTUNG_STATION;
    if (auslegung) {
        r.druckhaltesystem =
            r.ds ? getLocalizedString(376, QStringLiteral("Druckhaltestation (pumpen-/kompressorgesteuert)"))
                 : getLocalizedString(643, QStringLiteral("Membranausdehnungsgefäß (MAG)"));
        r.ergebnisBezeichnung = auslegung->getOutputZubehoer(r.ds);
        r.ergebnisArtNr = auslegung->getUndrolisArtNr(r.ds);
    }
    return r;
}

t_PelmSpalten TNurEntgasungBerechnung::angebotsspalten() {
    using P = t_PelmNurEntgasung;
    using A = t_Ausgabe_NurEntgasung;
    static constexpr auto felder =
        std::tuple{feld(&P::inhalt, &A::inhalt), feld(&P::druckhaltesystem, &A::druckhaltesystem),
                   feld(&P::mindestbetriebsdruck, &A::mindestbetriebsdruck), feld(&P::enddruck, &A::enddruck),
                   feld(&P::ansprechdruckSV, &A::ansprechdruckSV)};
    return TQuiranPelm::spalten(angebotssatzAus(berechneAusgabedaten(true), felder));
}

void TNurEntgasungBerechnung::berechneErgebnis(bool nurEinzelabsicherung) {
    Q_UNUSED(nurEinzelabsicherung);
    berechneLoesung();
}
