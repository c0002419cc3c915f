#pragma once

// The result pages over a small fake sizing: a manager of any part that offers a result, whose sizing
// holds two vessel solutions, one pump and one compressor station (taken from a real sizing of the sample
// catalogue), and that counts and can watch its calculations.

#include "SeitenTestSupport.h"
#include "common/DatenbankRahmen.h"
#include "modules/ModulFabriken.h"

#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungErgebnisPartner.h"
#include "heating/AusdehnungSeitenPartner.h"

#include <QImage>

#include <functional>

#include <memory>

class TFakeErgebnisTeil : public TQuiranProgrammteilBerechnung,
                          public TErgebnisTeil,
                          public TAnforderungenTeil {
public:
    TFakeErgebnisTeil(TQuiranTools* tools, t_enumProgrammteil teil);
    QString createXML() override { return QString(); }

    void berechneErgebnis(bool nurEinzelabsicherung) override;
    TAusdehnungAuslegung* getErgebnisAuslegung(bool druckseitig) const override {
        return druckseitig ? auslegung.get() : saugseitig.get();
    }
    std::optional<t_Gefaessvorgabe> getGefaessvorgabe(bool druckseitig) const override {
        return druckseitig ? vorgabeDruckseitig : vorgabeSaugseitig;
    }
    bool isLoesungVorhanden() const override { return loesungVorhanden; }
    bool isEinzelabsicherung() const override { return einzelabsicherung; }
    int anzahlErzeuger() const override { return int(erzeuger.size()); }
    TAusdehnungAuslegung* getErzeugerAuslegung(int nr) const override {
        return nr >= 0 && nr < int(erzeuger.size()) ? erzeuger.at(size_t(nr)).get() : nullptr;
    }
    t_LocalizedString getErzeugerTyp(int nr) const override {
        return {-999, QStringLiteral("Erzeuger %1").arg(nr + 1)};
    }
    double getPufferspeicher() const override { return pufferspeicher; }
    QList<t_Fehlteil> fehlendeTeile() const override { return fehlteile; }
    TAusdehnungAnforderungen* getAnforderungen() const override { return anforderungen.get(); }
    void setNeueAnforderungen(std::unique_ptr<TAusdehnungAnforderungen> neue) override {
        anforderungen = std::move(neue);
    }

    std::unique_ptr<TAusdehnungAuslegung> auslegung;
    std::unique_ptr<TAusdehnungAuslegung> saugseitig;
    // Generator nr has a sizing when its entry is not nullptr.
    std::vector<std::unique_ptr<TAusdehnungAuslegung>> erzeuger;
    std::unique_ptr<TAusdehnungAnforderungen> anforderungen;
    // What the part's documents give for the vessel of each side; none by default.
    std::optional<t_Gefaessvorgabe> vorgabeDruckseitig;
    std::optional<t_Gefaessvorgabe> vorgabeSaugseitig;
    bool loesungVorhanden = true;
    // What the part names as asked for and not found; none by default.
    QList<t_Fehlteil> fehlteile;
    bool einzelabsicherung = false;
    double pufferspeicher = 0.0;
    // Every calculation makes the generators' sizings anew, as a real one may.
    bool erzeugerNeuBeiBerechnung = false;
    int berechnungen = 0;
    int tiefe = 0;
    int groessteTiefe = 0;
    // Runs inside every calculation.
    std::function<void()> waehrendBerechnung;
    // Makes a copy of the sample sizing, as the part's: two vessels, one pump and one compressor station.
    std::function<std::unique_ptr<TAusdehnungAuslegung>()> neueAuslegung;
};

class ErgebnisTest : public SeitenTest {
protected:
    void SetUp() override;

    // A sizing of the 500 kW plant of the sample catalogue, copied and cut down to two vessel solutions,
    // one pump and one compressor station, made for the part.
    std::unique_ptr<TAusdehnungAuslegung> beispielAuslegung(t_enumProgrammteil teil);
    // The part's manager with that sizing in the project.
    TFakeErgebnisTeil* fakeTeil(t_enumProgrammteil teil);
    // The heating plant of the project with the given power of its one generator (kW), calculated.
    TAusdehnungBerechnung* heizung(int leistung, bool einzelabsicherung = false, int erzeugerAnzahl = 1);
    // Whether a label draws its text in red (the marks of the documents), whatever palette its page set.
    static bool zeigtRot(QWidget& label) {
        const QImage bild = label.grab().toImage();
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                if (c.red() > 150 && c.green() < 90 && c.blue() < 90)
                    return true;
            }
        return false;
    }
    // Shows a result page at the width of a step and calculates it, as the navigation does on arrival.
    template <class Seite> static void zeigeUndRechne(Seite& s) {
        s.resize(450, s.height());
        s.show();
        s.berechneErgebnis();
        s.FormShow();
    }

    QString beispielXml;
    // The product database of the build, with the number format of a German desktop.
    TDatenbankRahmen rahmen{installiereModulFabriken};
};
