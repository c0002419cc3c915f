#pragma once

// The base of the managers whose part sizes an expansion vessel or a pressure-maintenance station: it
// owns the part's inputs in the order the part's element stores them and the part's stored sizings,
// writes the element from them, releases them in an order that leaves no one reaching a freed object,
// and writes the part's offer record from the columns the part gives.

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranProgrammteil.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungErgebnisPartner.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TAusdehnungAnforderungen;
class TAusdehnungDruecke;
class TQuiranDatabaseAccess;

// What a vessel-sizing part is, for its base.
struct TAuslegungsteilArt {
    t_enumProgrammteil teil = HEIZUNGSANLAGE;
    // The part's element.
    QLatin1String bereich;
    // Whether the element carries the predecessor program generation's result after the inputs.
    bool vorgaengerErgebnis = true;
    // 0: a list of sizings that grows with the generators; n > 0: exactly n places, each empty or holding
    // one sizing, that the manager reaches through auslegungsplatz.
    int feste = 0;
    // Whether the sizings' element is written also while there is no sizing.
    bool leereAuslegungenSchreiben = false;
    // Whether the part has a record in the offer database.
    bool angebotssatz = true;
};

class TAuslegungsteilBerechnung : public TQuiranProgrammteilBerechnung {
public:
    // The sizings go first (they may reach the inputs through the manager), then the inputs from the
    // last one registered to the first: an input looks up the ones before it, never those after it.
    ~TAuslegungsteilBerechnung() override;

    // The part's element: each input's element in the order of registration, the predecessor's result
    // where the part keeps it, then the sizings.
    QString createXML() override;
    // Each input checks the values it was loaded with, in the order of registration, under the name of
    // its element.
    void pruefeGeladeneWerte() override;
    // Every stored sizing is set aside, the part sized through legeAus, and each new sizing takes the
    // choices of the one set aside from its place over; a place the new sizing leaves empty names the
    // solution it held as dropped. Each line starts with the place where the part has several.
    QStringList legeMitGespeicherterWahlNeuAus() override;
    t_quiran4Ergebnis getQuiran4Ergebnis() const override { return inputQuiran4Ergebnis; }
    // The record of the offer database from angebotsspalten, through speichereAngebotssatz: false, and
    // the columns not asked for, outside the offer-database mode and for a part without a record.
    bool saveInPelm(int angebotID, int positionsID, const QString& projektbezeichnung, bool nurQuiranArtikel,
                    bool ueberschreiben) override;

    t_enumProgrammteil programmteil() const { return art.teil; }
    // The number of inputs registered.
    int anzahlEingaben() const { return int(eingaben.size()); }

protected:
    TAuslegungsteilBerechnung(TQuiranTools* toolsObject, const TAuslegungsteilArt& art);

    // A new, empty place for the next input, owned by this base; its element is written after the
    // elements of the inputs registered before. A manager binds its input members (references) to their
    // places in its constructor's initializer list, so that the order the members are declared in is the
    // order of the element; the types need be complete only there. An input registered with the name of
    // its element checks its loaded values under that name (pruefeGeladeneWerte).
    template <class T> std::unique_ptr<T>& eingabe() { return neuerPlatz<T>(QLatin1String())->wert; }
    template <class T> std::unique_ptr<T>& eingabe(QLatin1String element) {
        TPlatz<T>* p = neuerPlatz<T>(element);
        p->pruefung = [](T& wert, const t_LocalizedString& bereich) { wert.pruefeGeladeneWerte(bereich); };
        return p->wert;
    }

    // Puts neu in the input's place and frees the former input; an empty neu changes nothing. Handed the
    // object the place already holds, the place keeps it and it is not freed.
    template <class T> static void ersetzeEingabe(std::unique_ptr<T>& platz, std::unique_ptr<T> neu) {
        if (!neu)
            return;
        if (neu.get() == platz.get()) {
            (void)neu.release();
            return;
        }
        platz = std::move(neu);
    }

    // Reads the predecessor's result (where the part keeps it) and the stored sizings from the part's
    // element content, as they were chosen, without any query; for fixed places, the first stored sizing
    // fills the first place. Called after the inputs are read, which report their losses first.
    void ladeErgebnisse(const QString& xmlString);

    // What the load-loss collector calls the element tag inside the part's element.
    t_LocalizedString bereich(QLatin1String tag) const;

    // The result texts of an output record from sizing W (nothing without one): the chosen station's
    // name and article and its vessels' texts where the record has room for a station, else the vessel
    // solution's name and article; and the pre-pressure to set on the solution's diaphragm vessel.
    template <class Ausgabe> static void uebernimmErgebnistexte(Ausgabe& r, const TAusdehnungAuslegung* W) {
        if (!W)
            return;
        r.einzustellenderVordruck = W->einzustellenderVordruck();
        if constexpr (requires { r.ergebnisDsZusatzGG; }) {
            if (W->getDSAusgewaehlt()) {
                r.ergebnisBezeichnung = W->dsErgebnis(false);
                r.ergebnisArtNr = W->dsArtikelNr();
                r.ergebnisDsZusatzGG = W->magErgebnis(1);
                r.ergebnisDsZusatzFG = W->magErgebnis(2);
                return;
            }
        }
        r.ergebnisBezeichnung = W->magErgebnis(0);
        r.ergebnisArtNr = W->magArtikelNr(0);
    }

    // A sizing's pressures as the part's pressures input holds them (response, minimum operating, make-up,
    // final and static pressure) and the room the requirements leave for the vessel.
    static void uebernimmDruecke(TAuslegungsWerte& w, const TAusdehnungDruecke& D,
                                 const TAusdehnungAnforderungen& A);
    // The station's options as the requirements choose them (degassing, make-up fault, sludge separation,
    // control and electrical capacity), for the parts whose station offers them all.
    static void uebernimmStationsoptionen(TAuslegungsWerte& w, const TAusdehnungAnforderungen& A);

    // The whole list of sizings of a part whose list grows.
    TAuslegungListe& auslegungsliste() { return auslegungen; }
    const TAuslegungListe& auslegungsliste() const { return auslegungen; }
    // Fixed place nr of a part with fixed places; the place stays where it is for the manager's life.
    std::unique_ptr<TAusdehnungAuslegung>& auslegungsplatz(int nr) { return auslegungen.at(size_t(nr)); }

    // Sizes the part for its inputs as its result pages do. Nothing by default.
    virtual void legeAus() {}
    // What the user calls the sizing at place nr of the list (a generator, a side), for a part with more
    // than one; empty for the whole part.
    virtual QString auslegungsort(int nr) const {
        Q_UNUSED(nr);
        return {};
    }

    // The sizings' part of the element. By default the list's element, without its empty places, and
    // only where a sizing stands (or leereAuslegungenSchreiben).
    virtual QString auslegungenXML() const;

    // The columns of the part's record in the offer database; asked only of a part that has one.
    virtual t_PelmSpalten angebotsspalten() { return {}; }

    t_quiran4Ergebnis inputQuiran4Ergebnis;

private:
    class TPlatzBasis {
    public:
        explicit TPlatzBasis(QLatin1String element) : element(element) {}
        virtual ~TPlatzBasis() = default;
        virtual QString xml() const = 0;
        virtual void pruefe(const t_LocalizedString& bereich) = 0;
        virtual void freigeben() = 0;
        const QLatin1String element;
    };
    template <class T> class TPlatz final : public TPlatzBasis {
    public:
        using TPlatzBasis::TPlatzBasis;
        std::unique_ptr<T> wert;
        void (*pruefung)(T&, const t_LocalizedString&) = nullptr;
        QString xml() const override {
            if (!wert)
                return {};
            if constexpr (requires(T & t) { t.createXML(); })
                return wert->createXML();
            else
                return wert->XML();
        }
        void pruefe(const t_LocalizedString& bereich) override {
            if (wert && pruefung)
                pruefung(*wert, bereich);
        }
        void freigeben() override { wert.reset(); }
    };

    template <class T> TPlatz<T>* neuerPlatz(QLatin1String element) {
        auto platz = std::make_unique<TPlatz<T>>(element);
        TPlatz<T>* p = platz.get();
        eingaben.push_back(std::move(platz));
        return p;
    }

    TAuslegungsteilArt art;
    std::vector<std::unique_ptr<TPlatzBasis>> eingaben;
    TAuslegungListe auslegungen;
};

// The base of the managers other than the heating plant's, whose results the shared result pages read:
// the answers most parts give alike.
class TErgebnisteilBerechnung : public TAuslegungsteilBerechnung, public TErgebnisTeil {
public:
    // The sizing of the whole part: the first place or item; nullptr before the first calculation.
    TAusdehnungAuslegung* getErgebnisAuslegung(bool druckseitig) const override;
    // What the whole part's sizing was asked for and found no product for.
    QList<t_Fehlteil> fehlendeTeile() const override;

protected:
    using TAuslegungsteilBerechnung::TAuslegungsteilBerechnung;

    // The calculation of the shared result pages.
    void legeAus() override { berechneErgebnis(false); }

    // What a part lists after its sizing's articles, through the database.
    using Artikelzusatz = std::function<void(t_ArrQuiranInputDatanormArtikel&, TQuiranDatabaseAccess&)>;
    // The articles of the whole part's sizing in the system's group, then what zusatz appends; empty
    // without a sizing or without a database.
    t_ArrQuiranInputDatanormArtikel artikelDerAuslegung(bool nurQuiranArtikel,
                                                        const Artikelzusatz& zusatz) const;
};

// The base of the parts with one sizing of the whole part, held in the one fixed place: the shared
// result pages size the part through its berechneLoesung().
template <class Teil> class TEinzelauslegungBerechnung : public TErgebnisteilBerechnung {
public:
    // nullptr before the first calculation.
    TAusdehnungAuslegung* getAuslegung() const { return auslegung.get(); }
    // The part has no generators of its own to protect.
    void berechneErgebnis(bool nurEinzelabsicherung) override {
        Q_UNUSED(nurEinzelabsicherung);
        static_cast<Teil*>(this)->berechneLoesung();
    }

protected:
    TEinzelauslegungBerechnung(TQuiranTools* toolsObject, const TAuslegungsteilArt& art)
        : TErgebnisteilBerechnung(toolsObject, art), auslegung(auslegungsplatz(0)) {}

    std::unique_ptr<TAusdehnungAuslegung>& auslegung;
};
