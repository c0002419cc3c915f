#include "shell/Quiran4Abbildung.h"

#include "foundation/QuiranXmlKonstanten.h"
#include "foundation/Vizuruz_Converter.h"
#include "foundation/whandle.h"

#include <QList>

#include <algorithm>
#include <array>
#include <functional>

namespace {

// Element names that the shared vocabulary does not hold yet: those of the parts whose managers are
// not in this build, and those of the raw copy.
namespace Tag {
QUIRAN_XML(flaeche, "flaeche");
// The raw copy.
QUIRAN_XML(projektkopf, "projektkopf");
QUIRAN_XML(projektID, "projektID");
QUIRAN_XML(projektNummer, "projektNummer");
QUIRAN_XML(projektBezeichnung, "projektBezeichnung");
QUIRAN_XML(sachbearbeiter, "sachbearbeiter");
QUIRAN_XML(bemerkung, "bemerkung");
QUIRAN_XML(datum, "datum");
QUIRAN_XML(adresse, "adresse");
QUIRAN_XML(namenaenderungVorgenommen, "namenaenderungVorgenommen");
QUIRAN_XML(projektBezeichnungNeu, "projektBezeichnungNeu");
QUIRAN_XML(eigenschaften, "eigenschaften");
QUIRAN_XML(element, "element");
QUIRAN_XML(teilID, "teilID");
QUIRAN_XML(eigenschaft, "eigenschaft");
QUIRAN_XML(wert, "wert");
} // namespace Tag

namespace T = XmlTemperaturen;
namespace D = XmlDruecke;
namespace E = XmlErzeuger;
namespace S = XmlSystem;
namespace A = XmlAnforderungen;
namespace B = XmlBereich;
namespace Q = XmlQuiran4;
namespace N = XmlNurEntgasung;
namespace W = XmlWassererwaermer;
namespace Y = XmlSystemkreis;
namespace H = XmlHeizflaechen;
namespace P = XmlDruckerhoehung;
namespace L = XmlSolaranlage;

// The four readings of one row's value.
struct Wert {
    QString wert;
    double zahl = 0.0;
    int gerundet = 0;
    int ganz = 0;
};

Wert liesWert(const QString& text) {
    Wert w;
    w.wert = text;
    w.zahl = StrToFloatTolerant(text);
    w.gerundet = rundeZuInteger(w.zahl);
    w.ganz = StrToIntTolerant(text);
    return w;
}

constexpr int ERZEUGER_PLAETZE = 6;
constexpr int VERBRAUCHER_PLAETZE = 5;
constexpr int KREIS_PLAETZE = 4;

// What the rows of one part collect until the part is assembled.
struct Heizung {
    QString temperaturen, druecke, erzeugerGruppe, system, anforderungen, haerte, ergebnis;
    std::array<QString, ERZEUGER_PLAETZE> erzeuger;
    int erzeugerAktiv = 0;
    // Radiators, panels, convectors, ventilation, underfloor heating.
    std::array<QString, VERBRAUCHER_PLAETZE> verbraucher;
    std::array<bool, VERBRAUCHER_PLAETZE> verbraucherAktiv{};
    bool enthaertung = false;
};
struct Kaltwasser {
    QString temperaturen, druecke, erzeugerGruppe, system, anforderungen, ergebnis;
    std::array<QString, ERZEUGER_PLAETZE> erzeuger;
    int erzeugerAktiv = 0;
    bool enthaertung = false;
};
struct Solar {
    QString temperaturen, druecke, system, kollektor, anforderungen, ergebnis;
    // The minimum operating pressure of the degassing page: in a project with a degassing part that
    // value is the degassing's own, never the solar plant's.
    QString druckeDerEntgasungsseite;
};
struct Erwaermer {
    QString erwaermer, temperaturen, druecke, anforderungen, ergebnis;
};
struct Systemkreis {
    QString temperaturen, druecke, wasserinhalte, ergebnis;
    std::array<QString, KREIS_PLAETZE> heizkreise, leitungen;
};
struct Druckerhoehung {
    QString eingabe, druecke, anforderungen, ergebnis;
};

struct Fragmente {
    int teile = 0;
    Heizung h;
    Kaltwasser k;
    Solar s;
    Erwaermer w;
    Systemkreis y;
    Druckerhoehung d;
    QString entgasung;
};

using Aktion = std::function<void(Fragmente&, const Wert&)>;

struct Regel {
    int teil;
    QString name;
    Aktion aktion;
};

void text(QString& f, const QString& tag, const QString& wert) {
    addXML(f, tag, wert, true);
}
void zahl(QString& f, const QString& tag, int wert) {
    addXML(f, tag, wert);
}

// A rule list: the first rule of the row's page and name (ignoring case) applies.
class Regeln {
public:
    void add(int teil, const char* name, Aktion aktion) {
        liste.append({teil, QString::fromUtf8(name), std::move(aktion)});
    }
    // The value as text into a fragment.
    void alsText(int teil, const char* name, QString& (*fragment)(Fragmente&), QLatin1String tag) {
        add(teil, name, [fragment, tag](Fragmente& f, const Wert& w) { text(fragment(f), tag, w.wert); });
    }
    const Regel* finde(int teil, const QString& name) const {
        for (const Regel& r : liste)
            if (r.teil == teil && r.name.compare(name, Qt::CaseInsensitive) == 0)
                return &r;
        return nullptr;
    }

private:
    QList<Regel> liste;
};

// The result of the old generation: type, volume and count of the chosen product.
void ergebnisRegeln(Regeln& l, int teil, QString& (*fragment)(Fragmente&)) {
    l.add(teil, "Typ", [fragment](Fragmente& f, const Wert& w) {
        text(fragment(f), Q::typ, w.wert);
        zahl(fragment(f), Q::vorhanden, 1);
    });
    l.add(teil, "Volumen",
          [fragment](Fragmente& f, const Wert& w) { zahl(fragment(f), Q::volumen, w.gerundet); });
    l.add(teil, "Anzahl",
          [fragment](Fragmente& f, const Wert& w) { zahl(fragment(f), Q::anzahl, w.gerundet); });
}

// The requirements page of the heating plant (page 54) and of the chilled-water network (page 83). The
// heating plant keeps the hardness until it knows whether softening was chosen.
void anforderungsRegeln(Regeln& l, int teil, bool heizung) {
    auto frag = [heizung](Fragmente& f) -> QString& {
        return heizung ? f.h.anforderungen : f.k.anforderungen;
    };
    l.add(teil, "max. Hoehe/Laenge",
          [frag](Fragmente& f, const Wert& w) { text(frag(f), A::hoehe, w.wert); });
    l.add(teil, "max. Durchmesser",
          [frag](Fragmente& f, const Wert& w) { text(frag(f), A::durchmesser, w.wert); });
    l.add(teil, "Haerte", [frag, heizung](Fragmente& f, const Wert& w) {
        if (heizung)
            f.h.haerte = xmlTag(A::wasserhaerte, w.wert, true);
        else
            text(frag(f), A::wasserhaerte, w.wert);
    });
    l.add(teil, "Entschlammung", [frag](Fragmente& f, const Wert& w) {
        if (w.ganz < 1 || w.ganz > 4)
            return;
        QString& a = frag(f);
        zahl(a, A::entschlammung, 1);
        zahl(a, w.ganz <= 2 ? A::entschlammungSchutzAnlage : A::entschlammungSchutzErzeuger, 1);
        zahl(a, A::entschlammungSchutzDurchGewaehlt, w.ganz % 2 == 0 ? 1 : 0);
    });
    l.add(teil, "Entgasung", [frag](Fragmente& f, const Wert& w) {
        if (w.ganz != 2 && w.ganz != 3)
            return;
        QString& a = frag(f);
        zahl(a, A::entgasung, 1);
        zahl(a, A::entgasungManuell, 1);
        zahl(a, A::entgasungGewaehlt, w.ganz - 1);
    });
    l.add(teil, "Anforderung", [frag, heizung](Fragmente& f, const Wert& w) {
        const int bits = w.ganz & 0xFF;
        QString& a = frag(f);
        if (bits & 1)
            zahl(a, A::autoBetriebNachspeisungStoermeldung, 1);
        if (bits & 2)
            zahl(a, A::entgasung, 1);
        else
            // Readers take -1 as "no degassing chosen".
            text(a, A::entgasungGewaehlt, QStringLiteral("-1"));
        if (bits & 4)
            zahl(a, A::trinkwassernetz, 1);
        if (bits & 16)
            (heizung ? f.h.enthaertung : f.k.enthaertung) = true;
        if (bits & 32)
            zahl(a, A::entschlammung, 1);
        zahl(a, A::anforderungenDasErsteMalGeoeffnet, 1);
    });
    l.add(teil, "Mehrpumpenanlage",
          [frag](Fragmente& f, const Wert& w) { text(frag(f), A::mehrPumpen, w.wert); });
}

// A consumer slot of the heating plant. typ >= 0: the type its share rule writes first. Whether the
// manual flag comes before the value differs by slot, as the old program wrote it.
void verbraucherRegeln(Regeln& l, int teil, int platz, int typ, bool inhaltFlagZuerst,
                       bool vorlaufFlagZuerst) {
    auto frag = [platz](Fragmente& f) -> QString& { return f.h.verbraucher[size_t(platz)]; };
    l.add(teil, "Anteil", [frag, typ](Fragmente& f, const Wert& w) {
        if (typ >= 0)
            zahl(frag(f), S::typ, typ);
        zahl(frag(f), S::berechnungUeberAnteil, 1);
        text(frag(f), S::anteil, w.wert);
    });
    auto manuell = [frag](QLatin1String flag, QLatin1String tag, bool flagZuerst) {
        return [frag, flag, tag, flagZuerst](Fragmente& f, const Wert& w) {
            if (flagZuerst)
                zahl(frag(f), flag, 1);
            text(frag(f), tag, w.wert);
            if (!flagZuerst)
                zahl(frag(f), flag, 1);
        };
    };
    l.add(teil, "Inhalt", manuell(S::inhaltManuell, S::inhalt, inhaltFlagZuerst));
    l.add(teil, "Vorlauftemperatur", manuell(S::temperaturenManuell, S::vorlauf, vorlaufFlagZuerst));
    l.add(teil, "Ruecklauftemperatur", manuell(S::temperaturenManuell, S::ruecklauf, true));
}

void verbraucherSchalter(Regeln& l, const char* name, int platz) {
    l.add(43, name, [platz](Fragmente& f, const Wert& w) {
        if (w.ganz == 1)
            f.h.verbraucherAktiv[size_t(platz)] = true;
    });
}

// The type code of an old heat generator in this program's numbering.
int erzeugerTyp(int alt) {
    static constexpr std::array<int, 8> codes = {0, 1, 2, 3, 5, 6, 7, 4};
    return alt >= 1 && alt <= 7 ? codes[size_t(alt)] : 0;
}

void ersteListeHeizung(Regeln& l) {
    auto temp = [](Fragmente& f) -> QString& { return f.h.temperaturen; };
    auto druck = [](Fragmente& f) -> QString& { return f.h.druecke; };
    auto gruppe = [](Fragmente& f) -> QString& { return f.h.erzeugerGruppe; };
    l.add(1, "AuslegungNV", [](Fragmente& f, const Wert& w) {
        // Stored counting from 1; a value outside the five ways of calculation means nothing here.
        if (w.ganz >= 1 && w.ganz <= 5)
            zahl(f.h.temperaturen, T::berechnungsart, w.ganz - 1);
    });
    l.alsText(1, "Vorlauftemperatur", temp, T::vorlauf);
    l.alsText(1, "Ruecklauftemperatur", temp, T::ruecklauf);
    l.alsText(1, "Reglertemperatur", temp, T::regler);
    l.alsText(1, "Frostschutz", temp, T::frostschutz);
    l.alsText(1, "STB", temp, T::stb);
    l.add(43, "TSB", [](Fragmente& f, const Wert& w) {
        zahl(f.h.temperaturen, T::membranschutzGewaehlt, w.ganz == 1 ? 0 : 1);
    });
    l.alsText(39, "Statischer Druck", druck, D::statisch);
    l.add(39, "Pumpenzulaufdruck", [](Fragmente& f, const Wert& w) {
        text(f.h.druecke, D::zulauf, w.wert);
        text(f.y.druecke, D::zulauf, w.wert);
    });
    l.alsText(1, "Mindestbetriebsdruck", druck, D::mindestbetrieb);
    l.alsText(39, "Ansprechdruck SV", druck, D::ansprech);
    l.alsText(1, "Enddruck", druck, D::anlagenend);
    l.alsText(39, "Nachspeisenetz", druck, D::nachspeise);
    l.add(43, "Waermeerzeuger",
          [](Fragmente& f, const Wert& w) { f.h.erzeugerAktiv = std::clamp(w.ganz, 0, ERZEUGER_PLAETZE); });
    const std::array<int, ERZEUGER_PLAETZE> plaetze = {9, 10, 11, 12, 78, 79};
    for (size_t i = 0; i < plaetze.size(); ++i) {
        auto slot = [i](Fragmente& f) -> QString& { return f.h.erzeuger[i]; };
        l.add(plaetze[i], "Leistung",
              [slot](Fragmente& f, const Wert& w) { text(slot(f), E::leistung, w.wert); });
        l.add(plaetze[i], "Volumen",
              [slot](Fragmente& f, const Wert& w) { text(slot(f), E::inhalt, w.wert); });
        l.add(plaetze[i], "Typ",
              [slot](Fragmente& f, const Wert& w) { zahl(slot(f), E::typ, erzeugerTyp(w.ganz)); });
        l.add(plaetze[i], "Primaertemperatur",
              [slot](Fragmente& f, const Wert& w) { text(slot(f), E::primaertemperatur, w.wert); });
    }
    l.add(43, "Einzelabsicherung", [](Fragmente& f, const Wert& w) {
        if (w.ganz == 1)
            zahl(f.h.erzeugerGruppe, E::einzelabsicherung, 1);
    });
    l.add(43, "70%", [](Fragmente& f, const Wert& w) {
        if (w.ganz == 1)
            zahl(f.h.erzeugerGruppe, E::p70Loesung, 1);
    });
    l.alsText(43, "ET vermeiden", gruppe, E::enstpannungstopfVermeiden);

    verbraucherSchalter(l, "Radiatoren", 0);
    l.add(49, "Typ", [](Fragmente& f, const Wert& w) {
        if (w.wert == QLatin1String("0") || w.wert == QLatin1String("1"))
            zahl(f.h.verbraucher[0], S::typ, w.ganz);
    });
    verbraucherRegeln(l, 49, 0, -1, true, true);
    verbraucherSchalter(l, "Platten", 1);
    verbraucherRegeln(l, 50, 1, 2, false, false);
    verbraucherSchalter(l, "Konvektoren", 2);
    verbraucherRegeln(l, 52, 2, 3, true, false);
    verbraucherSchalter(l, "Lueftung", 3);
    verbraucherRegeln(l, 51, 3, 4, false, false);
    verbraucherSchalter(l, "Fussbodenheizung", 4);
    l.add(40, "Typ", [](Fragmente& f, const Wert& w) {
        if (w.wert == QLatin1String("0") || w.wert == QLatin1String("1") || w.wert == QLatin1String("2"))
            zahl(f.h.verbraucher[4], S::typ, 5 + w.ganz);
    });
    verbraucherRegeln(l, 40, 4, -1, false, false);

    l.add(55, "Fernleitungen",
          [](Fragmente& f, const Wert& w) { zahl(f.h.system, S::fernleitungen, w.ganz); });
    l.add(55, "Sonstiges Volumen",
          [](Fragmente& f, const Wert& w) { zahl(f.h.system, S::sonstigerInhalt, w.ganz); });
    anforderungsRegeln(l, 54, true);
    ergebnisRegeln(l, 94, [](Fragmente& f) -> QString& { return f.h.ergebnis; });
}

void ersteListeKaltwasser(Regeln& l) {
    auto temp = [](Fragmente& f) -> QString& { return f.k.temperaturen; };
    auto druck = [](Fragmente& f) -> QString& { return f.k.druecke; };
    auto system = [](Fragmente& f) -> QString& { return f.k.system; };
    l.alsText(47, "Frostschutz", temp, T::frostschutz);
    l.alsText(47, "Vorlauftemperatur", temp, T::vorlauf);
    l.alsText(47, "Ruecklauftemperatur", temp, T::ruecklauf);
    l.alsText(47, "MinTemp", temp, XmlKaltwassernetz::systemMin);
    l.alsText(47, "MaxTemp", temp, XmlKaltwassernetz::systemMax);
    l.alsText(47, "Statischer Druck", druck, D::statisch);
    l.alsText(47, "Pumpenzulaufdruck", druck, D::zulauf);
    l.alsText(47, "Mindestbetriebsdruck", druck, D::mindestbetrieb);
    l.alsText(47, "Ansprechdruck", druck, D::ansprech);
    l.alsText(47, "Enddruck", druck, D::anlagenend);
    l.alsText(47, "Nachspeisenetz", druck, D::nachspeise);
    l.add(84, "Anzahl",
          [](Fragmente& f, const Wert& w) { f.k.erzeugerAktiv = std::clamp(w.ganz, 0, ERZEUGER_PLAETZE); });
    for (int i = 0; i < ERZEUGER_PLAETZE; ++i) {
        const QByteArray leistung = "Leistung " + QByteArray::number(i + 1);
        const QByteArray inhalt = "Inhalt " + QByteArray::number(i + 1);
        l.add(84, leistung.constData(),
              [i](Fragmente& f, const Wert& w) { text(f.k.erzeuger[size_t(i)], E::leistung, w.wert); });
        l.add(84, inhalt.constData(),
              [i](Fragmente& f, const Wert& w) { text(f.k.erzeuger[size_t(i)], E::inhalt, w.wert); });
    }
    l.add(84, "Einzelabsicherung", [](Fragmente& f, const Wert& w) {
        if (w.ganz == 1)
            zahl(f.k.erzeugerGruppe, E::einzelabsicherung, 1);
    });
    l.alsText(48, "Kuehlregister", system, S::verbraucher);
    l.alsText(48, "Rohrnetz", system, XmlKaltwassernetz::rohrnetz);
    l.alsText(48, "Fernleitung", system, S::fernleitungen);
    l.alsText(48, "Sonstiges", system, S::sonstigerInhalt);
    l.alsText(48, "Pufferspeicher", system, S::pufferspeicher);
    l.alsText(47, "Volumenvorlage", system, XmlKaltwassernetz::wasservorlage);
    anforderungsRegeln(l, 83, false);
    ergebnisRegeln(l, 101, [](Fragmente& f) -> QString& { return f.k.ergebnis; });
}

void ersteListeErwaermer(Regeln& l) {
    auto erw = [](Fragmente& f) -> QString& { return f.w.erwaermer; };
    auto temp = [](Fragmente& f) -> QString& { return f.w.temperaturen; };
    auto druck = [](Fragmente& f) -> QString& { return f.w.druecke; };
    auto anf = [](Fragmente& f) -> QString& { return f.w.anforderungen; };
    l.alsText(32, "Leistung", erw, W::leistung);
    l.alsText(32, "Volumen", erw, W::inhalt);
    l.alsText(32, "Spitzenvolumenstrom", erw, W::volumenstrom);
    l.alsText(32, "max. Temperatur", temp, W::wasserMaxTemperatur);
    l.alsText(32, "min. Temperatur", temp, W::wasserMinTemperatur);
    l.alsText(32, "Ruhedruck", druck, W::ruhedruck);
    l.alsText(32, "Ansprechdruck SV", druck, W::ansprechdruck);
    l.alsText(32, "max. Durchmesser", anf, W::durchmesser);
    l.alsText(32, "max. Hoehe", anf, W::hoehe);
    ergebnisRegeln(l, 108, [](Fragmente& f) -> QString& { return f.w.ergebnis; });
}

void ersteListeSolar(Regeln& l) {
    auto temp = [](Fragmente& f) -> QString& { return f.s.temperaturen; };
    auto druck = [](Fragmente& f) -> QString& { return f.s.druecke; };
    auto system = [](Fragmente& f) -> QString& { return f.s.system; };
    auto anf = [](Fragmente& f) -> QString& { return f.s.anforderungen; };
    l.alsText(82, "Stillstand", temp, L::stillstand);
    l.alsText(82, "Frostschutz", temp, T::frostschutz);
    l.alsText(82, "Min.Systemtemperatur", temp, L::minSystemtemp);
    l.alsText(82, "Verdampfungstemp", temp, D::verdampfung);
    l.alsText(82, "statischer Druck", druck, D::statisch);
    l.alsText(82, "Druckdifferenz Pumpe", druck, L::druckdiffUmwaelz);
    l.alsText(82, "Mindestbetriebsdruck", druck, D::mindestbetrieb);
    l.alsText(82, "Ansprechdruck SV", druck, D::ansprech);
    l.add(82, "Enddruck", [](Fragmente& f, const Wert& w) {
        text(f.s.druecke, D::anlagenend, w.wert);
        zahl(f.s.druecke, D::anlagenendManuell, 1);
    });
    l.add(86, "Mindestbetriebsdruck", [](Fragmente& f, const Wert& w) {
        if (w.wert == QLatin1String("1"))
            zahl(f.s.druckeDerEntgasungsseite, D::mindestbetriebManuell, 0);
        else
            text(f.s.druckeDerEntgasungsseite, D::mindestbetrieb, w.wert);
    });
    l.alsText(82, "Rohrleitung", system, L::rohrleitungsinhalt);
    l.alsText(82, "WT", system, S::pufferspeicher);
    l.add(82, "Kollektorinhalt", [](Fragmente& f, const Wert& w) {
        zahl(f.s.kollektor, S::inhaltManuell, 1);
        text(f.s.kollektor, S::inhalt, w.wert);
    });
    l.add(82, "Kollektorflaeche",
          [](Fragmente& f, const Wert& w) { text(f.s.kollektor, L::flaeche, w.wert); });
    l.add(82, "TS", [](Fragmente& f, const Wert& w) {
        if (w.wert == QLatin1String("0"))
            zahl(f.s.anforderungen, T::membranschutzGewaehlt, 1);
        else if (w.wert == QLatin1String("1"))
            zahl(f.s.anforderungen, T::membranschutzGewaehlt, 0);
    });
    l.alsText(82, "max. Hoehe/laenge", anf, A::hoehe);
    l.alsText(82, "max. Durchmesser", anf, A::durchmesser);
    ergebnisRegeln(l, 110, [](Fragmente& f) -> QString& { return f.s.ergebnis; });
}

void ersteListeSystemkreis(Regeln& l) {
    auto temp = [](Fragmente& f) -> QString& { return f.y.temperaturen; };
    auto inhalte = [](Fragmente& f) -> QString& { return f.y.wasserinhalte; };
    l.alsText(30, "Vorlauftemperatur", temp, Y::vorlauf);
    l.alsText(30, "Ruecklauftemperatur", temp, Y::ruecklauf);
    l.alsText(30, "Primaertemperatur", temp, Y::primaer);
    l.alsText(30, "Frostschutz", temp, Y::frostschutz);
    l.alsText(
        30, "Statischer Druck", [](Fragmente& f) -> QString& { return f.y.druecke; }, D::statisch);
    auto manuell = [](QLatin1String flag, QLatin1String tag) {
        return [flag, tag](Fragmente& f, const Wert& w) {
            zahl(f.y.druecke, flag, 1);
            text(f.y.druecke, tag, w.wert);
        };
    };
    l.add(30, "Mindestbetriebsdruck", manuell(D::mindestbetriebManuell, D::mindestbetrieb));
    l.add(30, "Ansprechdruck SV", manuell(D::ansprechManuell, D::ansprech));
    l.add(30, "Enddruck", manuell(D::anlagenendManuell, D::anlagenend));
    l.alsText(30, "Leistung", inhalte, Y::erzeugerleistung);
    l.alsText(30, "Volumen", inhalte, Y::gesamtinhalt);
    l.alsText(46, "Berechnungsart", inhalte, Y::volumenbestimmungBekannt);
    l.alsText(46, "Heizkreis", inhalte, Y::gesamtHkFBH);
    l.alsText(46, "Anbindeleitung", inhalte, Y::gesamtAnbindeleitung);
    l.alsText(46, "Sonstiges", inhalte, Y::sonstigerInhalt);
    l.add(46, "Naeherungstyp", [](Fragmente& f, const Wert& w) {
        if (w.ganz >= 1 && w.ganz <= 3)
            zahl(f.y.wasserinhalte, Y::fbhTypGewaehlt, w.ganz - 1);
    });
    auto kreis = [&l](const char* praefix, bool heizkreis, QLatin1String tag) {
        for (int i = 0; i < KREIS_PLAETZE; ++i) {
            const QByteArray name = praefix + QByteArray::number(i + 1);
            l.add(85, name.constData(), [i, heizkreis, tag](Fragmente& f, const Wert& w) {
                text(heizkreis ? f.y.heizkreise[size_t(i)] : f.y.leitungen[size_t(i)], tag, w.wert);
            });
        }
    };
    kreis("Hdm", true, H::durchmesser);
    kreis("Hab", true, H::abstand);
    kreis("HFl", true, H::flaeche);
    kreis("Adm", false, Y::durchmesser);
    kreis("Al", false, Y::laenge);
    ergebnisRegeln(l, 109, [](Fragmente& f) -> QString& { return f.y.ergebnis; });
}

void ersteListeDruckerhoehung(Regeln& l) {
    auto eingabe = [](Fragmente& f) -> QString& { return f.d.eingabe; };
    l.alsText(81, "Pumpenanzahl", eingabe, P::pumpenanzahl);
    l.alsText(81, "Volumenstrom", eingabe, P::volumenstrom);
    l.add(81, "Schaltungen", [](Fragmente& f, const Wert& w) {
        const int stufe = w.gerundet == 20 ? 0 : w.gerundet == 15 ? 1 : w.gerundet == 10 ? 2 : -1;
        if (stufe >= 0)
            zahl(f.d.eingabe, P::pumpenleistung, stufe);
    });
    l.add(81, "Pumpenbetrieb", [](Fragmente& f, const Wert& w) {
        if (w.gerundet == 0 || w.gerundet == 1)
            zahl(f.d.eingabe, P::pumpenregelung, w.gerundet);
    });
    l.add(81, "Anschluss", [](Fragmente& f, const Wert& w) {
        static const QStringList anschluesse = {
            QStringLiteral("DN 25"),  QStringLiteral("DN 32"),  QStringLiteral("DN 40"),
            QStringLiteral("DN 50"),  QStringLiteral("DN 65"),  QStringLiteral("DN 80"),
            QStringLiteral("DN 100"), QStringLiteral("DN 125"), QStringLiteral("DN 150"),
            QStringLiteral("DN 200"), QStringLiteral("DN 250")};
        const qsizetype i = anschluesse.indexOf(w.wert);
        if (i >= 0)
            zahl(f.d.eingabe, P::anschlussleitungGewaehlt, int(i));
    });
}

void zweiteListe(Regeln& l) {
    auto eingabe = [](Fragmente& f) -> QString& { return f.d.eingabe; };
    auto druck = [](Fragmente& f) -> QString& { return f.d.druecke; };
    auto anf = [](Fragmente& f) -> QString& { return f.d.anforderungen; };
    l.alsText(81, "unmittelbar", eingabe, P::zuleitungUnmittelbar);
    l.alsText(81, "Berechnung", eingabe, P::berechnungsart);
    l.alsText(81, "Volumenvorgabe", eingabe, P::bevorratungsmenge);
    l.alsText(81, "Versorgungsdruck", druck, P::minVersorgung);
    l.alsText(81, "Ruhedruck", druck, P::maxVersorgung);
    l.add(81, "Foerderhoehe",
          [](Fragmente& f, const Wert& w) { zahl(f.d.druecke, P::maxFoerderhoehe, w.gerundet); });
    l.alsText(81, "Einschaltdruck", druck, P::einschalt);
    l.alsText(81, "Ausschaltdruck", druck, P::ausschalt);
    l.alsText(81, "Pumpenbetrieb", anf, P::anlageNachDin1988);
    l.alsText(81, "Saugseite", anf, P::wasserspeicherSaugseite);
    l.alsText(81, "Druckseite", anf, P::wasserspeicherDruckseite);
    l.alsText(81, "max. Hoehe/Laenge", anf, P::hoehe);
    l.alsText(81, "max. Durchmesser", anf, P::durchmesser);
    ergebnisRegeln(l, 111, [](Fragmente& f) -> QString& { return f.d.ergebnis; });

    auto ein = [](Fragmente& f) -> QString& { return f.entgasung; };
    l.alsText(86, "Inhalt", ein, N::inhalt);
    l.add(86, "Druckhaltesystem", [](Fragmente& f, const Wert& w) {
        // Stored counting from 1: vessel or station; anything else means nothing here.
        if (w.ganz == 1 || w.ganz == 2)
            zahl(f.entgasung, N::drucksystemGewaehlt, w.ganz - 1);
    });
    l.alsText(86, "Ruecklauftemperatur", ein, N::ruecklauf);
    l.alsText(86, "Frostschutz", ein, N::frostschutz);
    l.alsText(86, "Mindestbetriebsdruck", ein, N::mindestbetrieb);
    l.alsText(86, "Ansprechdruck SV", ein, N::ansprech);
    l.alsText(86, "Enddruck", ein, N::anlagenend);
    l.add(86, "Anforderung",
          [](Fragmente& f, const Wert& w) { zahl(f.entgasung, N::trinkwasser, w.ganz == 6 ? 1 : 0); });
    l.add(45, "Berechnungsarten", [](Fragmente& f, const Wert& w) { f.teile = w.ganz; });
}

const Regeln& ersteRegeln() {
    static const Regeln l = [] {
        Regeln r;
        ersteListeHeizung(r);
        ersteListeKaltwasser(r);
        ersteListeErwaermer(r);
        ersteListeSolar(r);
        ersteListeSystemkreis(r);
        ersteListeDruckerhoehung(r);
        return r;
    }();
    return l;
}

const Regeln& zweiteRegeln() {
    static const Regeln l = [] {
        Regeln r;
        zweiteListe(r);
        return r;
    }();
    return l;
}

// Slots that were switched on and received rows, each inside its own element.
template <size_t N> QString liste(const std::array<QString, N>& plaetze, int aktiv, QLatin1String tag) {
    QString res;
    for (int i = 0; i < std::min<int>(aktiv, int(N)); ++i)
        if (!plaetze[size_t(i)].isEmpty())
            res += xmlTag(tag, plaetze[size_t(i)], false);
    return res;
}

QString ergebnis(const QString& fragment) {
    return fragment.isEmpty() ? QString() : xmlTag(Q::quiran4Ergebnis, fragment, false);
}

QString anforderungen(const QString& fragment, bool enthaertung, const QString& haerte) {
    QString a = fragment;
    if (enthaertung) {
        zahl(a, A::enthaertung, 1);
        a += haerte;
    }
    zahl(a, A::anforderungenDasErsteMalGeoeffnet, 0);
    return xmlTag(XmlHeizung::anforderungen, a, false);
}

QString heizungsanlage(const Heizung& h) {
    QString verbraucher;
    for (size_t i = 0; i < h.verbraucher.size(); ++i)
        if (h.verbraucherAktiv[i] && !h.verbraucher[i].isEmpty())
            verbraucher += xmlTag(S::verbraucher, h.verbraucher[i], false);
    return xmlTag(
        B::heizungsanlage,
        xmlTag(XmlHeizung::temperaturen, h.temperaturen, false) +
            xmlTag(XmlHeizung::druecke, h.druecke, false) +
            xmlTag(XmlHeizung::erzeuger,
                   h.erzeugerGruppe +
                       xmlTag(E::erzeugerListe, liste(h.erzeuger, h.erzeugerAktiv, E::erzeuger), false),
                   false) +
            xmlTag(XmlHeizung::system, h.system + xmlTag(S::verbraucherListe, verbraucher, false), false) +
            anforderungen(h.anforderungen, h.enthaertung, h.haerte) + ergebnis(h.ergebnis),
        false);
}

QString kaltwassernetz(const Kaltwasser& k) {
    return xmlTag(
        B::kaltwassernetz,
        xmlTag(XmlHeizung::temperaturen, k.temperaturen, false) +
            xmlTag(XmlHeizung::druecke, k.druecke, false) +
            xmlTag(XmlHeizung::erzeuger,
                   k.erzeugerGruppe +
                       xmlTag(E::erzeugerListe, liste(k.erzeuger, k.erzeugerAktiv, E::erzeuger), false),
                   false) +
            xmlTag(XmlHeizung::system, k.system, false) +
            anforderungen(k.anforderungen, k.enthaertung, QString()) + ergebnis(k.ergebnis),
        false);
}

QString solaranlage(const Solar& s, bool mitEntgasung) {
    const QString kollektoren =
        xmlTag(L::kollektoren, xmlTag(L::kollektorElement, s.kollektor, false), false);
    const QString druecke = mitEntgasung ? s.druecke : s.druecke + s.druckeDerEntgasungsseite;
    return xmlTag(B::solaranlage,
                  xmlTag(XmlHeizung::temperaturen, s.temperaturen, false) +
                      xmlTag(XmlHeizung::druecke, druecke, false) +
                      xmlTag(XmlHeizung::system, s.system + kollektoren, false) +
                      xmlTag(XmlHeizung::anforderungen, s.anforderungen, false) + ergebnis(s.ergebnis),
                  false);
}

QString wassererwaermer(const Erwaermer& w) {
    return xmlTag(B::wassererwaermer,
                  xmlTag(W::erwaermer, w.erwaermer, false) + xmlTag(W::temperaturen, w.temperaturen, false) +
                      xmlTag(W::druecke, w.druecke, false) +
                      xmlTag(W::anforderungen, w.anforderungen, false) + ergebnis(w.ergebnis),
                  false);
}

// The rows by their place: an empty place before a filled one stays as an empty row, so that the filled
// row keeps its number.
QString zeilenAmPlatz(const std::array<QString, KREIS_PLAETZE>& plaetze, QLatin1String tag) {
    const auto letzte =
        std::find_if(plaetze.rbegin(), plaetze.rend(), [](const QString& p) { return !p.isEmpty(); });
    QString res;
    for (auto p = plaetze.begin(); p != letzte.base(); ++p)
        res += xmlTag(tag, *p, false);
    return res;
}

QString systemkreis(const Systemkreis& y) {
    const QString leitungen = zeilenAmPlatz(y.leitungen, Y::leitung);
    const QString kreise = zeilenAmPlatz(y.heizkreise, H::heizflaeche);
    return xmlTag(B::systemkreis,
                  xmlTag(Y::temperaturen, y.temperaturen, false) +
                      xmlTag(XmlHeizung::druecke, y.druecke, false) +
                      xmlTag(Y::wasserinhalte,
                             y.wasserinhalte + xmlTag(Y::anbindeleitungen, leitungen, false) +
                                 xmlTag(H::heizkreise, kreise, false),
                             false) +
                      ergebnis(y.ergebnis),
                  false);
}

QString druckerhoehung(const Druckerhoehung& d) {
    return xmlTag(B::druckerhoehung,
                  xmlTag(P::eingabe, d.eingabe, false) + xmlTag(P::druecke, d.druecke, false) +
                      xmlTag(P::anforderungen, d.anforderungen, false) + ergebnis(d.ergebnis),
                  false);
}

} // namespace

QString quiran4DateiXML(const t_Quiran4_Projekt& projekt, const QString& nummerNeu) {
    const t_Quiran4_Projektdaten& k = projekt.Projektkopf;
    QString kopf;
    zahl(kopf, Tag::projektID, k.Projekt_ID);
    text(kopf, Tag::projektNummer, k.Projektnummer);
    text(kopf, Tag::projektBezeichnung, k.Bezeichnung);
    text(kopf, Tag::sachbearbeiter, k.Sachbearbeiter);
    text(kopf, Tag::bemerkung, k.Bemerkung);
    text(kopf, Tag::datum, k.Datum);
    text(kopf, Tag::adresse, k.Adresse);
    zahl(kopf, Tag::namenaenderungVorgenommen, k.NamenaenderungVorgenommen ? 1 : 0);
    text(kopf, Tag::projektBezeichnungNeu, nummerNeu);
    QString zeilen;
    for (const t_Quiran4_Eigenschaft& e : projekt.Eigenschaften) {
        QString z;
        zahl(z, Tag::projektID, e.Projekt_ID);
        zahl(z, Tag::teilID, e.Teil_ID);
        text(z, Tag::eigenschaft, e.Eigenschaft);
        text(z, Tag::wert, e.Wert);
        zeilen += xmlTag(Tag::element, z, false);
    }
    return xmlTag(XmlProjekt::xml,
                  xmlTag(Tag::projektkopf, kopf, false) + xmlTag(Tag::eigenschaften, zeilen, false), false);
}

QString quiran4ProgrammteileXML(const t_Arr_Quiran4_Eigenschaften& eigenschaften) {
    Fragmente f;
    for (const t_Quiran4_Eigenschaft& e : eigenschaften) {
        const Regel* erste = ersteRegeln().finde(e.Teil_ID, e.Eigenschaft);
        const Regel* zweite = zweiteRegeln().finde(e.Teil_ID, e.Eigenschaft);
        if (!erste && !zweite)
            continue;
        const Wert w = liesWert(e.Wert);
        if (erste)
            erste->aktion(f, w);
        if (zweite)
            zweite->aktion(f, w);
    }
    QString teile;
    if (f.teile & 1)
        teile += heizungsanlage(f.h);
    if (f.teile & 8)
        teile += kaltwassernetz(f.k);
    if (f.teile & 32)
        teile += solaranlage(f.s, (f.teile & 64) != 0);
    if (f.teile & 2)
        teile += wassererwaermer(f.w);
    if (f.teile & 4)
        teile += systemkreis(f.y);
    if (f.teile & 16)
        teile += druckerhoehung(f.d);
    if (f.teile & 64)
        teile += xmlTag(B::nurEntgasung, xmlTag(N::eingabe, f.entgasung, false), false);
    return xmlTag(XmlProjekt::xml, xmlTag(XmlProjekt::programmteile, teile, false), false);
}
