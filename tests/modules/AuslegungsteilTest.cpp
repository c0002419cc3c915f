// What the base of the vessel-sizing managers owns: the part's element written from the inputs in the
// order they were registered, the release of sizings and inputs in an order that leaves no input
// reaching a freed one, the fixed places of sizings, and the offer record from a table of fields.

#include "ModulAusgabeSupport.h"

#include "database/quiranPelm.h"
#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranTools.h"
#include "heating/Angebotssatz.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AuslegungsteilBerechnung.h"

#include <QStringList>

#include <functional>

namespace {

// An input that writes a fixed element and, when released, tells what it saw of the part then.
struct TProtokollEingabe {
    // The destructor passes this name on, so it must be set before the place that holds the input
    // is freed.
    QString name;
    // May stay empty; the destructor checks it before the call, so an input made without it is
    // freed silently.
    std::function<void(const QString&)> beimFreigeben;
    QString createXML() const { return QStringLiteral("<%1/>").arg(name); }
    // The callback runs in the destructor's body, before any member is destroyed, so the name it
    // receives is still valid. Whatever the callback captured must outlive the input.
    ~TProtokollEingabe() {
        if (beimFreigeben)
            beimFreigeben(name);
    }
};
// An input whose element is written by XML() (the geothermal source's lists write theirs so).
struct TListenEingabe {
    QString XML() const { return QStringLiteral("<liste/>"); }
};

// Opens the base's protected members to the tests and registers four inputs, the second of another
// type, so that order and release can be checked on a mixed set.
class TProbeteil : public TAuslegungsteilBerechnung {
public:
    // The initialisers run in the order in which the fields are declared, not in the order written
    // here. That order is the registration order, so moving a field below also changes the element
    // that the tests expect.
    TProbeteil(TQuiranTools* tools, const TAuslegungsteilArt& art)
        : TAuslegungsteilBerechnung(tools, art), erste(eingabe<TProtokollEingabe>()),
          liste(eingabe<TListenEingabe>()), zweite(eingabe<TProtokollEingabe>()),
          dritte(eingabe<TProtokollEingabe>()) {}

    using TAuslegungsteilBerechnung::auslegungsliste;
    using TAuslegungsteilBerechnung::auslegungsplatz;
    using TAuslegungsteilBerechnung::ersetzeEingabe;
    using TAuslegungsteilBerechnung::ladeErgebnisse;

    int gefragt = 0;
    // Called through the base when an offer record is due. The content 321.5 differs from a
    // default, so the row read back shows that these columns were written, and the counter shows
    // whether they were asked for at all.
    t_PelmSpalten angebotsspalten() override {
        ++gefragt;
        t_PelmNurEntgasung w;
        w.inhalt = 321.5;
        return TQuiranPelm::spalten(w);
    }

    // The fields refer to places that the base holds, so filling one here hands the input to the
    // base. A reference taken at the first registration must stay valid through the later ones.
    std::unique_ptr<TProtokollEingabe>& erste;
    std::unique_ptr<TListenEingabe>& liste;
    std::unique_ptr<TProtokollEingabe>& zweite;
    std::unique_ptr<TProtokollEingabe>& dritte;
};

// An input that tells under which name it was asked to check the values it was loaded with.
struct TPruefEingabe {
    // Points to the test's own list and is used without a check, so it must be set before the
    // loaded values are checked.
    QList<int>* gefragt = nullptr;
    QString createXML() const { return {}; }
    void pruefeGeladeneWerte(const t_LocalizedString& bereich) { gefragt->append(bereich.translationID); }
};

// Mixes inputs registered with an element name, one without and one that is never built, so that
// one run shows which of them are asked.
class TPruefteil : public TAuslegungsteilBerechnung {
public:
    explicit TPruefteil(TQuiranTools* tools)
        : TAuslegungsteilBerechnung(tools, {.teil = HEIZUNGSANLAGE, .bereich = QLatin1String("probe")}),
          druecke(eingabe<TPruefEingabe>(XmlHeizung::druecke)), ohneElement(eingabe<TPruefEingabe>()),
          ungebaut(eingabe<TPruefEingabe>(XmlHeizung::system)),
          temperaturen(eingabe<TPruefEingabe>(XmlHeizung::temperaturen)) {}

    std::unique_ptr<TPruefEingabe>& druecke;
    std::unique_ptr<TPruefEingabe>& ohneElement;
    std::unique_ptr<TPruefEingabe>& ungebaut;
    std::unique_ptr<TPruefEingabe>& temperaturen;
};

class Auslegungsteil : public ModulTest {
protected:
    // The element content of a calculated heating plant: it holds two sizings, the whole plant's and
    // generator 0's, of a plant whose generator is protected on its own.
    QString gespeicherteAuslegungen() {
        // The individual protection is switched on before the calculation, because the sizings are
        // made there; set afterwards it would not yet show in the stored content.
        TAusdehnungBerechnung* m = anlage();
        m->getErzeuger()->setEinzelabsicherung(true);
        m->berechneLoesung(false, false);
        return m->createXML();
    }
    // With no fixed places the list starts empty and grows with the sizings loaded; with two it
    // holds two places from the start. Fields not named here keep the defaults of the type.
    static TAuslegungsteilArt art(int feste = 0, bool leereSchreiben = false) {
        return {.teil = NUR_ENTGASUNG,
                .bereich = QLatin1String("probe"),
                .feste = feste,
                .leereAuslegungenSchreiben = leereSchreiben};
    }
    static std::unique_ptr<TProtokollEingabe> protokollEingabe(const QString& name,
                                                               std::function<void(const QString&)> f = {}) {
        auto e = std::make_unique<TProtokollEingabe>();
        e->name = name;
        e->beimFreigeben = std::move(f);
        return e;
    }
    // Leaves the third registered place, zweite, empty on purpose: the tests rely on it to show
    // that a gap in the inputs writes nothing and does not shift the others.
    static void fuelle(TProbeteil& t) {
        t.erste = protokollEingabe(QStringLiteral("a"));
        t.liste = std::make_unique<TListenEingabe>();
        t.dritte = protokollEingabe(QStringLiteral("c"));
    }
};

TEST_F(Auslegungsteil, TheElementHoldsTheInputsInTheirOrderThenThePredecessorsResultThenTheSizings) {
    // The expected text is built with the same functions that write these elements, so the test
    // fixes their place and order, not their content.
    const QString vorgaenger = TAusdehnungAuslegung::createQuiran4ErgebnisXML({});
    const QString inhalt = gespeicherteAuslegungen();
    const struct {
        const char* fall;
        TAuslegungsteilArt art;
        bool mitAuslegungen;
        QString erwartet;
    } faelle[] = {
        // An input not built yet (the second) writes nothing.
        {"no sizing", art(), false, "<probe><a/><liste/><c/>" + vorgaenger + "</probe>"},
        {"no sizing, its element written all the same", art(0, true), false,
         "<probe><a/><liste/><c/>" + vorgaenger + TAusdehnungAuslegung::createXmlFromList({}) + "</probe>"},
        {"no predecessor's result",
         {.teil = NUR_ENTGASUNG, .bereich = QLatin1String("probe"), .vorgaengerErgebnis = false},
         false,
         "<probe><a/><liste/><c/></probe>"},
    };
    for (const auto& f : faelle) {
        TProbeteil t(tools, f.art);
        fuelle(t);
        // Counts registered places, not built inputs: it is 4 although only three are filled.
        EXPECT_EQ(t.anzahlEingaben(), 4) << f.fall;
        EXPECT_EQ(t.createXML(), f.erwartet) << f.fall;
    }

    // With the stored sizings, they come last, each as it was stored.
    TProbeteil t(tools, art());
    fuelle(t);
    t.ladeErgebnisse(inhalt);
    ASSERT_EQ(t.auslegungsliste().size(), 2u);
    const QString xml = t.createXML();
    // The opening tag follows the predecessor's result directly, so anything written between the
    // two would fail here.
    EXPECT_TRUE(xml.startsWith("<probe><a/><liste/><c/>" + vorgaenger + "<ergebnisAuslegung>"));
    EXPECT_TRUE(xml.endsWith(TAusdehnungAuslegung::createXmlFromList(t.auslegungsliste()) + "</probe>"));
}

TEST_F(Auslegungsteil, InputsRegisteredWithTheirElementCheckTheirLoadedValuesInOrderUnderItsName) {
    QList<int> gefragt;
    TPruefteil t(tools);
    // The input with no element gets the list as well, so a wrong call to it would show as an
    // extra entry.
    for (std::unique_ptr<TPruefEingabe>* platz : {&t.druecke, &t.ohneElement, &t.temperaturen}) {
        *platz = std::make_unique<TPruefEingabe>();
        (*platz)->gefragt = &gefragt;
    }
    t.pruefeGeladeneWerte();
    // The input without an element is not asked, nor the one not built yet.
    const auto id = [](QLatin1String tag) {
        return bereichDesElements(HEIZUNGSANLAGE, QString(tag)).translationID;
    };
    EXPECT_EQ(gefragt, QList<int>({id(XmlHeizung::druecke), id(XmlHeizung::temperaturen)}));
    // Were both names to give the same number, the comparison above would also pass with the order
    // reversed.
    EXPECT_NE(id(XmlHeizung::druecke), id(XmlHeizung::temperaturen));
}

TEST_F(Auslegungsteil, SizingsGoFirstThenTheInputsFromTheLastRegisteredToTheFirst) {
    QStringList freigegeben;
    const QString inhalt = gespeicherteAuslegungen();
    {
        auto t = std::make_unique<TProbeteil>(tools, art());
        // The callback needs the plain pointer: reset() empties the unique_ptr before it deletes
        // the part, so t is already null when the inputs report.
        TProbeteil* teil = t.get();
        const auto protokoll = [&freigegeben, teil](const QString& name) {
            bool auslegungDa = false;
            // Looks for a sizing that still exists rather than at the list's size, since a place
            // may remain after its sizing is gone.
            for (const auto& a : teil->auslegungsliste())
                auslegungDa = auslegungDa || a != nullptr;
            freigegeben << name + (auslegungDa ? QStringLiteral(" with a sizing") : QString());
        };
        t->erste = protokollEingabe(QStringLiteral("a"), protokoll);
        t->zweite = protokollEingabe(QStringLiteral("b"), protokoll);
        t->dritte = protokollEingabe(QStringLiteral("c"), protokoll);
        t->ladeErgebnisse(inhalt);
        // Without a loaded sizing the release order could not fail, and the test would prove
        // nothing.
        ASSERT_FALSE(t->auslegungsliste().empty());
        t.reset();
    }
    // An input freed while a sizing still existed would read "c with a sizing" instead of "c", so
    // this one comparison checks both rules.
    EXPECT_EQ(freigegeben, QStringList({"c", "b", "a"}));
}

TEST_F(Auslegungsteil, AReplacedInputIsFreedButNeitherAnEmptyOneNorTheSameObjectHandedInAgain) {
    // Declared before the part and so destroyed after it: the input still held at the end reports
    // into this list once more.
    QStringList freigegeben;
    const auto protokoll = [&freigegeben](const QString& name) { freigegeben << name; };
    TProbeteil t(tools, art());
    t.erste = protokollEingabe(QStringLiteral("alt"), protokoll);
    TProtokollEingabe* alt = t.erste.get();

    // An empty replacement means that there is nothing new, so the place keeps what it has.
    TProbeteil::ersetzeEingabe(t.erste, {});
    EXPECT_EQ(t.erste.get(), alt);
    // Handed the object the place holds, the place keeps it alive rather than freeing it.
    TProbeteil::ersetzeEingabe(t.erste, std::unique_ptr<TProtokollEingabe>(alt));
    EXPECT_EQ(t.erste.get(), alt);
    EXPECT_TRUE(freigegeben.isEmpty());

    TProbeteil::ersetzeEingabe(t.erste, protokollEingabe(QStringLiteral("neu"), protokoll));
    EXPECT_EQ(freigegeben, QStringList({"alt"}));
    EXPECT_EQ(t.erste->name, QStringLiteral("neu"));
    // Twelve characters are the seven of "<probe>" and the first five of "<neu/>": the new input
    // is written at the place of the old one.
    EXPECT_EQ(t.createXML().left(12), QStringLiteral("<probe><neu/"));
}

TEST_F(Auslegungsteil, FixedPlacesKeepTheirPlaceAndTakeTheFirstStoredSizing) {
    const QString inhalt = gespeicherteAuslegungen();
    TProbeteil t(tools, art(2));
    ASSERT_EQ(t.auslegungsliste().size(), 2u);
    // The address is kept to show that loading fills the existing place instead of building a new
    // list, which would leave references to it dangling.
    std::unique_ptr<TAusdehnungAuslegung>* erster = &t.auslegungsplatz(0);
    // Without a sizing the element has none, not an empty one.
    EXPECT_FALSE(t.createXML().contains(QStringLiteral("ergebnisAuslegung")));
    t.ladeErgebnisse(inhalt);
    ASSERT_EQ(t.auslegungsliste().size(), 2u);
    EXPECT_EQ(&t.auslegungsplatz(0), erster);
    ASSERT_TRUE(t.auslegungsplatz(0));
    // The content holds two sizings, yet only the first is taken; the second fixed place stays
    // empty rather than receiving the other one.
    EXPECT_FALSE(t.auslegungsplatz(1));
    EXPECT_TRUE(t.createXML().contains(TAusdehnungAuslegung::createXml(*t.auslegungsplatz(0))));
}

TEST_F(Auslegungsteil, TheOfferRecordIsAskedOfAPartWithOneAndOnlyInTheOfferDatabaseMode) {
    const TPelmAbfrage zeilen = mitAngebot(tools, QStringLiteral("4711"));
    ASSERT_TRUE(zeilen.angelegt);
    const struct {
        const char* fall;
        bool angebotsdatenbank;
        bool angebotssatz;
        bool geschrieben;
    } faelle[] = {
        {"outside the offer-database mode", false, true, false},
        {"a part without a record", true, false, false},
        {"a part with a record", true, true, true},
    };
    for (const auto& f : faelle) {
        tools->pelmVersion = f.angebotsdatenbank;
        TAuslegungsteilArt a = art();
        a.angebotssatz = f.angebotssatz;
        TProbeteil t(tools, a);
        // The result tells whether a record was written, which needs both the mode and a part that
        // declares a record.
        EXPECT_EQ(t.saveInPelm(7, 70, QStringLiteral("Schule"), false, false), f.geschrieben) << f.fall;
        // A refused call must not ask for the columns either, so nothing is computed for a record
        // that is not written.
        EXPECT_EQ(t.gefragt, f.geschrieben ? 1 : 0) << f.fall;
    }
    const auto saetze = zeilen(QStringLiteral("SELECT * FROM \"Quiran_NurEntgasung\""));
    // Three calls leave one row: the two refused ones wrote nothing to this table.
    ASSERT_EQ(saetze.size(), 1);
    EXPECT_EQ(saetze[0].value(QStringLiteral("Positions_ID")).toInt(), 70);
    EXPECT_DOUBLE_EQ(saetze[0].value(QStringLiteral("Inhalt")).toDouble(), 321.5);
}

TEST_F(Auslegungsteil, EveryVesselSizingPartStandsOnTheBaseWithItsInputsRegistered) {
    const struct {
        t_enumProgrammteil teil;
        // The number of inputs the part registers; registering another one in a part means raising
        // its number here.
        int eingaben;
    } faelle[] = {{HEIZUNGSANLAGE, 5},  {SCHNELLAUSLEGUNG, 3}, {NUR_ENTGASUNG, 1},
                  {WASSERERWAERMER, 4}, {SYSTEMKREIS, 3},      {KALTWASSERNETZ, 5},
                  {SOLARANLAGE, 4},     {DRUCKERHOEHUNG, 3},   {ERDWAERMEQUELLE, 5}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(int(f.teil));
        // The cast gives null both for a part that does not stand on the base and for one that
        // could not be made, so the check below covers both.
        const auto* m = dynamic_cast<TAuslegungsteilBerechnung*>(ausVorlage(f.teil));
        ASSERT_TRUE(m);
        EXPECT_EQ(m->programmteil(), f.teil);
        EXPECT_EQ(m->anzahlEingaben(), f.eingaben);
    }
}

TEST(Angebotsfelder, TheTableFillsTheFieldsItNamesConvertedAndLeavesTheOthersAtTheirDefaults) {
    struct Ausgabe {
        double a = 1.5;
        int b = 7;
        QString c = QStringLiteral("Text");
        bool d = true;
    };
    // The defaults of the named fields differ from the output's values, so a field that was not
    // copied shows; b is a double filled from an int.
    struct Satz {
        double a = 0.0;
        double b = 0.0;
        QString c;
        bool d = false;
        double frei = 42.0;
    };
    // Each entry names the record's field first and the output's field second. The field frei is
    // left out to show that it keeps its 42.0.
    static constexpr auto felder = std::tuple{feld(&Satz::a, &Ausgabe::a), feld(&Satz::b, &Ausgabe::b),
                                              feld(&Satz::c, &Ausgabe::c), feld(&Satz::d, &Ausgabe::d)};
    const Satz s = angebotssatzAus(Ausgabe{}, felder);
    EXPECT_DOUBLE_EQ(s.a, 1.5);
    EXPECT_DOUBLE_EQ(s.b, 7.0);
    EXPECT_EQ(s.c, QStringLiteral("Text"));
    EXPECT_TRUE(s.d);
    EXPECT_DOUBLE_EQ(s.frei, 42.0);
}

} // namespace
