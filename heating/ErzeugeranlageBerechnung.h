#pragma once

#include "foundation/QuiranXmlKonstanten.h"
#include "heating/AusdehnungAnforderungen.h"
#include "heating/AusdehnungAuslegungen.h"
#include "heating/AusdehnungSeitenPartner.h"
#include "heating/AuslegungsteilBerechnung.h"

#include <QList>

#include <memory>

class TAusdehnungDruecke;

// The base of the parts whose plant is a row of generators on a system: the heating plant, the
// chilled-water network and the geothermal source (its heat pumps). It owns their five inputs in the
// order of the part's element (temperatures, pressures, generators, system, requirements); Basis is the
// manager base the part's results need. The input types need be complete only where the part's
// constructor is defined.
template <class Basis, class Temperaturen, class Erzeuger, class System>
class TErzeugeranlageBerechnung : public Basis, public TDrueckeTeil, public TAnforderungenTeil {
public:
    Temperaturen* getTemperaturen() const { return inputTemperaturen.get(); }
    TAusdehnungDruecke* getDruecke() const override { return inputDruecke.get(); }
    Erzeuger* getErzeuger() const { return inputErzeuger.get(); }
    System* getSystem() const { return inputSystem.get(); }
    TAusdehnungAnforderungen* getAnforderungen() const override { return inputAnforderungen.get(); }
    // Takes over the given requirements (the dirt-separation dialog's copy) and frees the former ones.
    void setNeueAnforderungen(std::unique_ptr<TAusdehnungAnforderungen> anforderungen) override {
        Basis::ersetzeEingabe(inputAnforderungen, std::move(anforderungen));
    }

protected:
    // erzeugerElement: the element the generators' loaded values are checked under.
    TErzeugeranlageBerechnung(TQuiranTools* toolsObject, const TAuslegungsteilArt& art,
                              QLatin1String erzeugerElement)
        : Basis(toolsObject, art),
          inputTemperaturen(this->template eingabe<Temperaturen>(XmlHeizung::temperaturen)),
          inputDruecke(this->template eingabe<TAusdehnungDruecke>(XmlHeizung::druecke)),
          inputErzeuger(this->template eingabe<Erzeuger>(erzeugerElement)),
          inputSystem(this->template eingabe<System>(XmlHeizung::system)),
          inputAnforderungen(this->template eingabe<TAusdehnungAnforderungen>(XmlHeizung::anforderungen)) {}

    // Whether all five inputs stand, so that the plant can be sized; a plant sized before its
    // requirements page was ever opened gets the standard requirements first.
    bool eingabenBereit() {
        if (!inputTemperaturen || !inputDruecke || !inputErzeuger || !inputSystem || !inputAnforderungen)
            return false;
        if (inputAnforderungen->getAnforderungenDasErsteMalGeoeffnet())
            inputAnforderungen->firstAnforderungenSetting();
        return true;
    }

    // In the order of the part's element: each bound to its place in the constructor.
    std::unique_ptr<Temperaturen>& inputTemperaturen;
    std::unique_ptr<TAusdehnungDruecke>& inputDruecke;
    std::unique_ptr<Erzeuger>& inputErzeuger;
    std::unique_ptr<System>& inputSystem;
    std::unique_ptr<TAusdehnungAnforderungen>& inputAnforderungen;
};

// The base of the generator plants whose generators may be protected individually, each by a vessel of
// its own: the heating plant and the chilled-water network. Their sizings are a list, item 0 the whole
// plant's and item i + 1 generator i's. A part declares its specialization extern and instantiates it
// where its input types are complete.
template <class Basis, class Temperaturen, class Erzeuger, class System>
class TEinzelabsicherungBerechnung : public TErzeugeranlageBerechnung<Basis, Temperaturen, Erzeuger, System> {
public:
    // A station is chosen for the whole plant.
    bool druckFuerDS() const override;
    // The flow and return temperature and the generators' capacities, their sum first.
    bool absicherungFuerZubehoer(bool fuerEntschlammung, double& tv, double& tr,
                                 QList<double>& leistungen) const override;
    bool erzeugerOhneEinzelabsicherung() const override;
    void setzeEinzelabsicherung() override;
    // The articles of the chosen solution (and of its alternative, where the part lists one); empty
    // before the first calculation.
    t_ArrQuiranInputDatanormArtikel aktuelleArtikelliste(bool nurQuiranArtikel) override;

protected:
    using TErzeugeranlageBerechnung<Basis, Temperaturen, Erzeuger, System>::TErzeugeranlageBerechnung;

    // Appends the articles of the plant's solution, or of its alternative.
    virtual void baueArtikelliste(bool nurQuiranArtikel, t_ArrQuiranInputDatanormArtikel& liste,
                                  bool fuerAlternative) = 0;
    // The whole plant's sizing (nr -1) or generator nr's; nullptr when there is none.
    TAusdehnungAuslegung* anlagenAuslegung(int nr) const { return auslegungNr(this->auslegungsliste(), nr); }
    // The cap valves of the plant's sizing W for its generators as they stand.
    TKappenventile kappenventile(TAusdehnungAuslegung* W) const;
    // Item i + 1 is generator i's own vessel, as the result page's tab of individual protection names it
    // with the generator's number.
    QString auslegungsort(int nr) const override {
        if (nr <= 0)
            return {};
        return this->getLocalizedString(1653, QStringLiteral("Einzelabsicherung")) + u' ' +
               QString::number(nr);
    }
};

template <class Basis, class Temperaturen, class Erzeuger, class System>
bool TEinzelabsicherungBerechnung<Basis, Temperaturen, Erzeuger, System>::druckFuerDS() const {
    const TAusdehnungAuslegung* W = anlagenAuslegung(-1);
    return W && W->getDSAusgewaehlt();
}

template <class Basis, class Temperaturen, class Erzeuger, class System>
bool TEinzelabsicherungBerechnung<Basis, Temperaturen, Erzeuger, System>::absicherungFuerZubehoer(
    bool fuerEntschlammung, double& tv, double& tr, QList<double>& leistungen) const {
    Q_UNUSED(fuerEntschlammung);
    leistungen.clear();
    if (!this->inputTemperaturen || !this->inputErzeuger)
        return false;
    tv = this->inputTemperaturen->getVorlauf();
    tr = this->inputTemperaturen->getRuecklauf();
    // The dirt separators protect the generators' sum; the air separators take the sizing's own total
    // instead.
    leistungen.append(this->inputErzeuger->gesamtLeistung());
    for (const auto& e : this->inputErzeuger->getErzeugerElemente())
        leistungen.append(e->getLeistung());
    return true;
}

template <class Basis, class Temperaturen, class Erzeuger, class System>
bool TEinzelabsicherungBerechnung<Basis, Temperaturen, Erzeuger, System>::erzeugerOhneEinzelabsicherung()
    const {
    return this->inputErzeuger && !this->inputErzeuger->getEinzelabsicherung();
}

template <class Basis, class Temperaturen, class Erzeuger, class System>
void TEinzelabsicherungBerechnung<Basis, Temperaturen, Erzeuger, System>::setzeEinzelabsicherung() {
    if (this->inputErzeuger)
        this->inputErzeuger->setEinzelabsicherung(true);
}

template <class Basis, class Temperaturen, class Erzeuger, class System>
t_ArrQuiranInputDatanormArtikel
TEinzelabsicherungBerechnung<Basis, Temperaturen, Erzeuger, System>::aktuelleArtikelliste(
    bool nurQuiranArtikel) {
    t_ArrQuiranInputDatanormArtikel liste;
    baueArtikelliste(nurQuiranArtikel, liste, false);
    return liste;
}

template <class Basis, class Temperaturen, class Erzeuger, class System>
TKappenventile TEinzelabsicherungBerechnung<Basis, Temperaturen, Erzeuger, System>::kappenventile(
    TAusdehnungAuslegung* W) const {
    TKappenventile ventile;
    ventile.gesamt = W;
    ventile.auslegungen = &this->auslegungsliste();
    for (const auto& e : this->inputErzeuger->getErzeugerElemente())
        ventile.erzeugerLeistungen.append(e->getLeistung());
    ventile.gesamtLeistung = this->inputErzeuger->gesamtLeistung();
    ventile.einzelabsicherung = this->inputErzeuger->getEinzelabsicherung();
    return ventile;
}
