// Every declared input value of the parts that declare theirs, through the whole project file: a value
// typed within its limits comes back as it was typed, one stored beyond them comes back within them and
// told, and an element that no declaration knows is told on load instead of reading as 0.

#include "ModulTestSupport.h"

#include "foundation/QuiranEingabewert.h"
#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/VizuruzIndex.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungSystem.h"
#include "modules/DruckerhoehungBerechnung.h"
#include "modules/ErdwaermequelleBerechnung.h"
#include "modules/ErdwaermequelleSystem.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/KaltwassernetzSystem.h"
#include "modules/KaltwassernetzTemperaturen.h"
#include "modules/NurEntgasungBerechnung.h"
#include "modules/SchnellauslegungBerechnung.h"
#include "modules/SolaranlageBerechnung.h"
#include "modules/SystemkreisBerechnung.h"
#include "modules/WassererwaermerBerechnung.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <functional>

namespace {

const QString NUMMER = QStringLiteral("Werte");
const QString TEXT_UNVOLLSTAENDIG =
    QStringLiteral("Das Projekt Werte konnte nicht vollständig gelesen werden. Nicht gelesen wurde:");
const QString TEXT_GESPEICHERT = QStringLiteral("Das Projekt wurde erfolgreich gespeichert.");
const QString TEXT_ANGEPASST =
    QStringLiteral("Das Projekt Werte wurde vollständig gelesen. Gespeicherte Werte "
                   "außerhalb ihrer Grenzen oder Regeln wurden dabei angepasst:");

// The declared values of one input class, reached through the open project.
struct t_Klasse {
    QString name;
    t_enumProgrammteil teil;
    // The element of the class in the part's element.
    QLatin1String element;
    // The values the user sets (those with a setter), each value read and set by its element's name.
    std::function<QList<QLatin1String>()> eingaben;
    std::function<QList<QLatin1String>()> alle;
    // The numbers the user sets whose declaration has no limits.
    std::function<QList<QLatin1String>()> ohneGrenzen;
    std::function<double(TQuiranTools*, QLatin1String)> lies;
    std::function<void(TQuiranTools*, QLatin1String, double)> setze;
    std::function<t_Eingabewert(QLatin1String)> deklaration;
    // Values whose stored figure stands unused while a proposal is in use, so that the load does not hold
    // it to the limits.
    QList<QLatin1String> ungeprueftGeladen;
};

// The class K's values as the part teil declares them.
template <class K>
t_Klasse klasse(const char* name, t_enumProgrammteil teil, QLatin1String element, K* (*objekt)(TQuiranTools*),
                const typename K::Eingabewerte& tabelle = K::eingabewerte()) {
    t_Klasse k;
    k.name = QString::fromLatin1(name);
    k.teil = teil;
    k.element = element;
    k.eingaben = [&tabelle] {
        QList<QLatin1String> res;
        for (const auto& f : tabelle.felder())
            if (f.setzen && f.schreiben)
                res.append(f.wert.tag);
        return res;
    };
    k.ohneGrenzen = [&tabelle] {
        QList<QLatin1String> res;
        for (const auto& f : tabelle.felder())
            if (f.setzen && f.schreiben && f.art == K::Eingabewerte::t_Art::ZAHL && !f.wert.hatGrenzen())
                res.append(f.wert.tag);
        return res;
    };
    k.alle = [&tabelle] {
        QList<QLatin1String> res;
        // Lists are no values.
        for (const auto& f : tabelle.felder())
            if (f.lesen)
                res.append(f.wert.tag);
        return res;
    };
    k.lies = [&tabelle, objekt](TQuiranTools* t, QLatin1String tag) {
        return tabelle.feld(tag).lesen(*objekt(t));
    };
    k.setze = [&tabelle, objekt](TQuiranTools* t, QLatin1String tag, double v) {
        tabelle.feld(tag).setzen(*objekt(t), v);
    };
    k.deklaration = [&tabelle](QLatin1String tag) { return tabelle.wert(tag); };
    return k;
}

TSolaranlageBerechnung* solar(TQuiranTools* t) {
    return t->getSolaranlage();
}

t_Klasse erdwaermeSystem() {
    t_Klasse k =
        klasse<TErdwaermequelleSystem>("geothermal system", ERDWAERMEQUELLE, XmlHeizung::system,
                                       [](TQuiranTools* t) { return t->getErdwaermequelle()->getSystem(); });
    // The template's reserve is the proposed one.
    k.ungeprueftGeladen = {XmlKaltwassernetz::wasservorlage};
    return k;
}

TAusdehnungBerechnung* heizung(TQuiranTools* t) {
    return t->getHeizungsanlage();
}

t_Klasse heizungAnforderungen() {
    t_Klasse k =
        klasse<TAusdehnungAnforderungen>("heating requirements", HEIZUNGSANLAGE, XmlHeizung::anforderungen,
                                         [](TQuiranTools* t) { return heizung(t)->getAnforderungen(); });
    // The hardness is stored, and held to its limits, only while softening is on.
    k.ungeprueftGeladen = {XmlAnforderungen::wasserhaerte};
    return k;
}

TWassererwaermerBerechnung* erwaermer(TQuiranTools* t) {
    return t->getWassererwaermer();
}

TSystemkreisBerechnung* kreis(TQuiranTools* t) {
    return t->getSystemkreis();
}

const QList<t_Klasse>& klassen() {
    namespace X = XmlSolaranlage;
    namespace W = XmlWassererwaermer;
    namespace S = XmlSystemkreis;
    static const QList<t_Klasse> alle = {
        klasse<TSolaranlageTemperaturen>("solar temperatures", SOLARANLAGE, X::temperaturen,
                                         [](TQuiranTools* t) { return solar(t)->getTemperaturen(); }),
        klasse<TSolaranlageDruecke>("solar pressures", SOLARANLAGE, X::druecke,
                                    [](TQuiranTools* t) { return solar(t)->getDruecke(); }),
        klasse<TSolaranlageSystem>("solar contents", SOLARANLAGE, X::system,
                                   [](TQuiranTools* t) { return solar(t)->getSystem(); }),
        klasse<TSolaranlageAnforderungen>("solar requirements", SOLARANLAGE, X::anforderungen,
                                          [](TQuiranTools* t) { return solar(t)->getAnforderungen(); }),
        klasse<TDruckerhoehungAnforderungen>(
            "booster requirements", DRUCKERHOEHUNG, XmlDruckerhoehung::anforderungen,
            [](TQuiranTools* t) { return t->getDruckerhoehung()->getAnforderungen(); }),
        klasse<TNurEntgasungEingabe>("degassing input", NUR_ENTGASUNG, XmlNurEntgasung::eingabe,
                                     [](TQuiranTools* t) { return t->getNurEntgasung()->getEingabe(); }),
        klasse<TDruckerhoehungEingabe>("booster station", DRUCKERHOEHUNG, XmlDruckerhoehung::eingabe,
                                       [](TQuiranTools* t) { return t->getDruckerhoehung()->getEingabe(); }),
        klasse<TDruckerhoehungDruecke>("booster pressures", DRUCKERHOEHUNG, XmlDruckerhoehung::druecke,
                                       [](TQuiranTools* t) { return t->getDruckerhoehung()->getDruecke(); }),
        klasse<TSchnellauslegungSonstigerInput>(
            "quick sizing figures", SCHNELLAUSLEGUNG, XmlSchnellauslegung::sonstigerInput,
            [](TQuiranTools* t) { return t->getSchnellauslegung()->getSonstigerInput(); }),
        klasse<TKaltwassernetzTemperaturen>(
            "chilled-water temperatures", KALTWASSERNETZ, XmlHeizung::temperaturen,
            [](TQuiranTools* t) { return t->getKaltwassernetz()->getTemperaturen(); }),
        klasse<TKaltwassernetzSystem>("chilled-water contents", KALTWASSERNETZ, XmlHeizung::system,
                                      [](TQuiranTools* t) { return t->getKaltwassernetz()->getSystem(); }),
        klasse<TKaltwassernetzTemperaturen>(
            "geothermal temperatures", ERDWAERMEQUELLE, XmlHeizung::temperaturen,
            [](TQuiranTools* t) { return t->getErdwaermequelle()->getTemperaturen(); },
            TKaltwassernetzTemperaturen::eingabewerte(ERDWAERMEQUELLE)),
        erdwaermeSystem(),
        klasse<TAusdehnungTemperaturen>("heating temperatures", HEIZUNGSANLAGE, XmlHeizung::temperaturen,
                                        [](TQuiranTools* t) { return heizung(t)->getTemperaturen(); }),
        klasse<TAusdehnungDruecke>("heating pressures", HEIZUNGSANLAGE, XmlHeizung::druecke,
                                   [](TQuiranTools* t) { return heizung(t)->getDruecke(); }),
        heizungAnforderungen(),
        klasse<TWassererwaermerErwaermer>("water heater", WASSERERWAERMER, W::erwaermer,
                                          [](TQuiranTools* t) { return erwaermer(t)->getErwaermer(); }),
        klasse<TWassererwaermerTemperaturen>("water heater temperatures", WASSERERWAERMER, W::temperaturen,
                                             [](TQuiranTools* t) { return erwaermer(t)->getTemperaturen(); }),
        klasse<TWassererwaermerDruecke>("water heater pressures", WASSERERWAERMER, W::druecke,
                                        [](TQuiranTools* t) { return erwaermer(t)->getDruecke(); }),
        klasse<TWassererwaermerAnforderungen>(
            "water heater requirements", WASSERERWAERMER, W::anforderungen,
            [](TQuiranTools* t) { return erwaermer(t)->getAnforderungen(); }),
        klasse<TSystemkreisTemperaturen>("circuit temperatures", SYSTEMKREIS, S::temperaturen,
                                         [](TQuiranTools* t) { return kreis(t)->getTemperaturen(); }),
        klasse<TSystemkreisWasserinhalte>("circuit contents", SYSTEMKREIS, S::wasserinhalte,
                                          [](TQuiranTools* t) { return kreis(t)->getWasserinhalte(); }),
    };
    return alle;
}

// A value within its limits other than the template's, per class and element, set in this order (a
// pressure after the temperatures it depends on).
const struct {
    const char* klasse;
    const char* tag;
    double wert;
} EINGABEN[] = {
    {"solar temperatures", "stillstand", 180.0},
    {"solar temperatures", "frostschutz", 35.0},
    {"solar temperatures", "verdampfung", 140.0},
    {"solar temperatures", "minSystemtemp", -10.0},
    {"solar pressures", "statisch", 1.0},
    {"solar pressures", "druckdiffUmwaelz", 0.25},
    {"solar pressures", "mindestbetrieb", 4.5},
    {"solar pressures", "ansprech", 8.0},
    {"solar pressures", "anlagenend", 6.5},
    {"solar pressures", "expertenmodus", 1.0},
    {"solar contents", "rohrleitungsinhalt", 33.0},
    {"solar contents", "pufferspeicher", 500.0},
    {"solar contents", "sonstigerInhalt", 12.0},
    {"solar contents", "uebertragerinhalt", 7.0},
    {"solar requirements", "membranschutzGewaehlt", 1.0},
    {"solar requirements", "hoehe", 1800.0},
    {"solar requirements", "durchmesser", 700.0},
    {"booster requirements", "wasserspeicherDruckseite", 0.0},
    {"booster requirements", "wasserspeicherSaugseite", 0.0},
    {"booster requirements", "anlageNachDin1988", 0.0},
    {"booster requirements", "hoehe", 2000.0},
    {"booster requirements", "durchmesser", 800.0},
    {"degassing input", "inhalt", 8000.0},
    {"degassing input", "drucksystemGewaehlt", 1.0},
    {"degassing input", "ruecklauf", 60.0},
    {"degassing input", "frostschutz", 30.0},
    {"degassing input", "mindestbetrieb", 2.0},
    {"degassing input", "ansprech", 5.0},
    {"degassing input", "anlagenend", 4.5},
    {"degassing input", "trinkwasser", 1.0},
    // The station after the requirements: without a direct supply line the suction-side vessel is no
    // longer offered, and its stored wish stays as it was set.
    {"booster station", "pumpenanzahl", 4.0},
    {"booster station", "volumenstrom", 12.5},
    {"booster station", "pumpenleistung", 2.0},
    {"booster station", "pumpenregelung", 1.0},
    {"booster station", "anschlussleitungGewaehlt", 5.0},
    {"booster station", "zuleitungUnmittelbar", 0.0},
    {"booster station", "berechnungsart", 1.0},
    {"booster station", "bevorratungsmenge", 500.0},
    // The pressures after the station's control, which sets the cut-out's band.
    {"booster pressures", "minVersorgung", 3.0},
    {"booster pressures", "maxVersorgung", 5.0},
    {"booster pressures", "maxFoerderhoehe", 60.0},
    {"booster pressures", "einschalt", 4.5},
    {"booster pressures", "ausschalt", 5.2},
    {"quick sizing figures", "regler", 80.0},
    {"quick sizing figures", "erzeugerleistung", 250.0},
    {"quick sizing figures", "anlageninhalt", 3000.0},
    // A temperature after the ones it is kept in order with.
    {"chilled-water temperatures", "frostschutz", 30.0},
    {"chilled-water temperatures", "vorlauf", 8.0},
    {"chilled-water temperatures", "ruecklauf", 14.0},
    {"chilled-water temperatures", "systemMin", 4.0},
    {"chilled-water temperatures", "systemMax", 40.0},
    // The water reserve last: every content proposes it anew.
    {"chilled-water contents", "verbraucher", 2500.0},
    {"chilled-water contents", "rohrnetz", 3500.0},
    {"chilled-water contents", "fernleitungen", 120.0},
    {"chilled-water contents", "pufferspeicher", 800.0},
    {"chilled-water contents", "sonstigerInhalt", 40.0},
    {"chilled-water contents", "wasservorlage", 2.0},
    {"geothermal temperatures", "frostschutz", 35.0},
    {"geothermal temperatures", "vorlauf", 2.0},
    {"geothermal temperatures", "ruecklauf", 6.0},
    {"geothermal temperatures", "systemMin", -8.0},
    {"geothermal temperatures", "systemMax", 20.0},
    {"geothermal system", "sonstigerInhalt", 25.0},
    {"geothermal system", "wasservorlage", 3.0},
    // Mean plant temperature: the setpoint follows the flow, which stays above the return.
    {"heating temperatures", "berechnungsart", 2.0},
    {"heating temperatures", "vorlauf", 90.0},
    {"heating temperatures", "ruecklauf", 75.0},
    {"heating temperatures", "regler", 100.0},
    {"heating temperatures", "stb", 110.0},
    {"heating temperatures", "frostschutz", 30.0},
    // A return above 70 °C asks for the membranes' protection: the vessel in front of them.
    {"heating temperatures", "membranschutzGewaehlt", 0.0},
    {"heating temperatures", "expertenmodus", 1.0},
    {"heating pressures", "statisch", 2.0},
    {"heating pressures", "zulauf", 0.5},
    {"heating pressures", "mindestbetrieb", 3.5},
    {"heating pressures", "ansprech", 6.0},
    {"heating pressures", "anlagenend", 5.0},
    {"heating pressures", "nachspeise", 8.0},
    {"heating pressures", "expertenmodus", 1.0},
    // Automatic operation makes up from the drinking-water network; a hardness turns softening on.
    {"heating requirements", "autoBetriebNachspeisungStoermeldung", 1.0},
    {"heating requirements", "trinkwassernetz", 1.0},
    {"heating requirements", "wasserhaerte", 15.0},
    {"heating requirements", "entschlammungSchutzAnlage", 1.0},
    {"heating requirements", "entschlammungSchutzErzeuger", 1.0},
    {"heating requirements", "entschlammungSchutzDurchGewaehlt", 2.0},
    {"heating requirements", "hoehe", 1800.0},
    {"heating requirements", "durchmesser", 700.0},
    {"heating requirements", "mehrPumpen", 1.0},
    {"heating requirements", "msrOptElektroKapErmittlungGewaehlt", 1.0},
    {"heating requirements", "expertenmodus", 1.0},
    {"water heater", "leistung", 150.0},
    {"water heater", "inhalt", 500.0},
    {"water heater", "volumenstrom", 3.5},
    {"water heater temperatures", "wasserMaxTemperatur", 70.0},
    {"water heater temperatures", "wasserMinTemperatur", 15.0},
    {"water heater pressures", "ruhedruck", 4.5},
    {"water heater pressures", "ansprechdruck", 8.0},
    {"water heater requirements", "hoehe", 1800.0},
    {"water heater requirements", "durchmesser", 800.0},
    {"circuit temperatures", "vorlauf", 55.0},
    {"circuit temperatures", "ruecklauf", 35.0},
    {"circuit temperatures", "primaer", 100.0},
    {"circuit temperatures", "frostschutz", 30.0},
    // The estimate by output and type first, then the parts that a known content sums, then a content
    // typed over their sum.
    {"circuit contents", "erzeugerleistung", 80.0},
    {"circuit contents", "fbhTypGewaehlt", 1.0},
    {"circuit contents", "volumenbestimmungBekannt", 1.0},
    {"circuit contents", "gesamtHkFBH", 300.0},
    {"circuit contents", "gesamtAnbindeleitung", 40.0},
    {"circuit contents", "sonstigerInhalt", 60.0},
    {"circuit contents", "gesamtinhalt", 2000.0},
};

class Eingabewerte : public ModulTest {
protected:
    void SetUp() override {
        ModulTest::SetUp();
        tools->beendeStartVorgang();
    }
    QString datei() const { return tools->getPathToSaveFolder() + NUMMER + u'/' + NUMMER + u'.' + EXT_TEILE; }
    QStringList warnungen() const { return umgebung.dialoge->texte("warnung"); }
    // The informations shown, read with plain blanks where they keep words together.
    QStringList mitteilungen() const {
        QStringList texte = umgebung.dialoge->texte("information");
        for (QString& t : texte)
            t.replace(QChar(0x00A0), u' ');
        return texte;
    }
    // A new project of every part that declares its values, from the template.
    void neu() {
        tools->neuesProjekt();
        tools->getProjektverwaltung()->setProjektnummer(NUMMER);
        QList<t_enumProgrammteil> teile;
        for (const t_Klasse& k : klassen())
            if (!teile.contains(k.teil))
                teile.append(k.teil);
        for (const t_enumProgrammteil teil : teile) {
            bool regionGleich = true;
            ASSERT_TRUE(tools->integriereDaten(programmteilInfo(teil)->key, regionGleich, false, false));
        }
    }
    void speichere() {
        bool erlaubnis = true;
        ASSERT_EQ(tools->saveProject(erlaubnis, false).translation, TEXT_GESPEICHERT);
    }
    QString text() const {
        QString t;
        EXPECT_TRUE(TVizuruz::load(datei(), true, t, false));
        return t;
    }
    void schreibe(const QString& t) {
        bool fehler = true;
        TVizuruz::saveFile(t, fehler, datei(), true, false);
        ASSERT_FALSE(fehler);
    }
    // Loads the project with the question answered antwort; the warnings shown.
    QStringList lade(int antwort, bool& geladen) {
        umgebung.dialoge->aufrufe.clear();
        umgebung.dialoge->antworten({antwort});
        geladen = tools->ladeProjekt(NUMMER, QString());
        return warnungen();
    }
    // Every declared value of every class, by class and element.
    QMap<QString, double> alleWerte() const {
        QMap<QString, double> res;
        for (const t_Klasse& k : klassen())
            for (const QLatin1String tag : k.alle())
                res.insert(k.name + u'/' + tag, k.lies(tools, tag));
        return res;
    }
    // Where the element tag of the class k starts and ends in the parts file's text t.
    static TVizuruzIndex::Element element(const TVizuruzIndex& index, const t_Klasse& k, QLatin1String tag) {
        const int teil =
            index.nachfahre(TVizuruzIndex::WURZEL, QLatin1String(programmteilInfo(k.teil)->key.toLatin1()));
        const int e = index.kind(index.kind(teil, k.element), tag);
        EXPECT_GE(e, 0) << tag.data();
        return e >= 0 ? index.element(e) : TVizuruzIndex::Element{};
    }
};

TEST_F(Eingabewerte, EveryDeclaredValueComesBackAsTyped) {
    // Every value the user sets has its case: a new declaration without one fails here.
    for (const t_Klasse& k : klassen())
        for (const QLatin1String tag : k.eingaben()) {
            const bool hatFall = std::any_of(std::begin(EINGABEN), std::end(EINGABEN), [&](const auto& e) {
                return k.name == QLatin1String(e.klasse) && tag == QLatin1String(e.tag);
            });
            EXPECT_TRUE(hatFall) << k.name.toStdString() << '/' << tag.data();
        }
    neu();
    const QMap<QString, double> vorlage = alleWerte();
    for (const auto& e : EINGABEN) {
        const t_Klasse& k = *std::find_if(klassen().begin(), klassen().end(), [&](const t_Klasse& c) {
            return c.name == QLatin1String(e.klasse);
        });
        k.setze(tools, QLatin1String(e.tag), e.wert);
        EXPECT_EQ(k.lies(tools, QLatin1String(e.tag)), e.wert) << e.klasse << '/' << e.tag;
        EXPECT_NE(vorlage.value(k.name + u'/' + QLatin1String(e.tag)), e.wert) << e.klasse << '/' << e.tag;
    }
    const QMap<QString, double> gesetzt = alleWerte();
    speichere();
    bool geladen = false;
    EXPECT_TRUE(lade(mrNo, geladen).isEmpty());
    ASSERT_TRUE(geladen);
    const QMap<QString, double> gelesen = alleWerte();
    for (auto it = gesetzt.cbegin(); it != gesetzt.cend(); ++it)
        EXPECT_EQ(gelesen.value(it.key()), it.value()) << it.key().toStdString();
}

TEST_F(Eingabewerte, AValueStoredBeyondItsLimitsComesBackWithinThemAndIsTold) {
    // No number leaves its limits to its setter alone: the load holds it to the declared ones.
    for (const t_Klasse& k : klassen())
        for (const QLatin1String tag : k.ohneGrenzen())
            EXPECT_TRUE(k.ungeprueftGeladen.contains(tag)) << k.name.toStdString() << '/' << tag.data();
    neu();
    speichere();
    const QString gut = text();
    for (const t_Klasse& k : klassen())
        for (const QLatin1String tag : k.eingaben()) {
            const t_Eingabewert w = k.deklaration(tag);
            if (!w.hatGrenzen() || k.ungeprueftGeladen.contains(tag))
                continue;
            SCOPED_TRACE(k.name.toStdString() + '/' + tag.data());
            const TVizuruzIndex index(gut);
            const TVizuruzIndex::Element el = element(index, k, tag);
            for (const double jenseits : {w.grenzen.Max + 1000.0, w.grenzen.Min - 1000.0}) {
                schreibe(QString(gut).replace(el.von, el.bis - el.von, QString::number(jenseits, 'f', 0)));
                bool geladen = false;
                EXPECT_TRUE(lade(mrYes, geladen).isEmpty());
                ASSERT_TRUE(geladen);
                // Read, and moved: told with the part and the move.
                const QStringList mitteilung = mitteilungen();
                ASSERT_EQ(mitteilung.size(), 1);
                EXPECT_TRUE(mitteilung.first().startsWith(TEXT_ANGEPASST))
                    << mitteilung.first().toStdString();
                EXPECT_TRUE(mitteilung.first().contains(QStringLiteral("\r\n- ") +
                                                        programmteilName(k.teil).translationDescription))
                    << mitteilung.first().toStdString();
                EXPECT_TRUE(mitteilung.first().contains(QStringLiteral(" → ")))
                    << mitteilung.first().toStdString();
                const double v = k.lies(tools, tag);
                EXPECT_GE(v, w.grenzen.Min - 1e-9) << jenseits;
                EXPECT_LE(v, w.grenzen.Max + 1e-9) << jenseits;
            }
        }
}

// Figures stored beside the declared values: a heat pump's and a field's content kept while the part
// derives the one in use, the rows of underfloor circuits, and the heat exchanger's inlet pressures. A
// hostile one is told on load and comes back within the limits the setters keep, so that the project
// saved then opens without a question.
TEST_F(Eingabewerte, StoredFiguresBesideTheInputsAreHeldToTheirLimitsToo) {
    const struct {
        const char* fall;
        t_enumProgrammteil teil;
        QStringList weg; // from the part's element
        t_Wertgrenzen grenzen;
    } faelle[] = {
        {"heat pump content not typed",
         ERDWAERMEQUELLE,
         {"waermepumpen", "erzeugerListe", "erzeuger", "inhalt"},
         GRENZEN_INHALT_LITER},
        {"field content not typed",
         ERDWAERMEQUELLE,
         {"system", "verbraucherListe", "verbraucher", "inhalt"},
         GRENZEN_INHALT_LITER},
        {"circuit floor heating diameter",
         SYSTEMKREIS,
         {"wasserinhalte", "heizkreise", "heizflaeche", "durchmesser"},
         TAusdehnungSystemElement::GRENZEN_FBH},
        {"circuit floor heating distance",
         SYSTEMKREIS,
         {"wasserinhalte", "heizkreise", "heizflaeche", "abstand"},
         TAusdehnungSystemElement::GRENZEN_FBH},
        {"heating floor heating area",
         HEIZUNGSANLAGE,
         {"system", "verbraucherListe", "verbraucher", "heizkreise", "heizflaeche", "flaeche"},
         TAusdehnungSystemElement::GRENZEN_FBH},
        {"heating pipe length by nominal width",
         HEIZUNGSANLAGE,
         {"system", "dnListe", "dnElement", "laenge"},
         {0.0, 1000000.0}},
        {"exchanger primary inlet pressure",
         WAERMEUEBERTRAGER,
         {"eingabe", "s1s2", "pressureIn"},
         {0.0, 2500.0}},
        {"exchanger secondary inlet pressure",
         WAERMEUEBERTRAGER,
         {"eingabe", "s3s4", "pressureIn"},
         {0.0, 2500.0}},
    };
    neu();
    bool regionGleich = true;
    ASSERT_TRUE(tools->integriereDaten(programmteilInfo(WAERMEUEBERTRAGER)->key, regionGleich, false, false));
    speichere();
    const QString gut = text();
    // The element at weg inside the part teil of the parts file's text t.
    const auto finde = [](const TVizuruzIndex& index, t_enumProgrammteil teil, const QStringList& weg) {
        int e = index.nachfahre(TVizuruzIndex::WURZEL, QLatin1String(programmteilInfo(teil)->key.toLatin1()));
        for (const QString& name : weg)
            e = e < 0 ? -1 : index.kind(e, QLatin1String(name.toLatin1()));
        return e;
    };
    for (const auto& f : faelle) {
        const TVizuruzIndex index(gut);
        const int e = finde(index, f.teil, f.weg);
        ASSERT_GE(e, 0) << f.fall;
        for (const char* feindlich : {"1e308", "-1e308", "-5", "1e7"}) {
            SCOPED_TRACE(std::string(f.fall) + " = " + feindlich);
            const TVizuruzIndex::Element& el = index.element(e);
            schreibe(QString(gut).replace(el.von, el.bis - el.von, QString::fromLatin1(feindlich)));
            bool geladen = false;
            EXPECT_TRUE(lade(mrYes, geladen).isEmpty());
            const QStringList mitteilung = mitteilungen();
            ASSERT_EQ(mitteilung.size(), 1);
            EXPECT_TRUE(mitteilung.first().startsWith(TEXT_ANGEPASST)) << mitteilung.first().toStdString();
            EXPECT_TRUE(mitteilung.first().contains(QStringLiteral("\r\n- ") +
                                                    programmteilName(f.teil).translationDescription))
                << mitteilung.first().toStdString();
            ASSERT_TRUE(geladen);
            const QString offen = tools->createXML();
            const TVizuruzIndex jetzt(offen);
            const int k = finde(jetzt, f.teil, f.weg);
            ASSERT_GE(k, 0);
            bool zahl = false;
            const double v = jetzt.inhalt(k).toDouble(&zahl);
            ASSERT_TRUE(zahl) << jetzt.inhalt(k).toString().toStdString();
            EXPECT_GE(v, f.grenzen.Min);
            EXPECT_LE(v, f.grenzen.Max);
            // Saved as it stands now, it opens without a word.
            speichere();
            EXPECT_TRUE(lade(mrNo, geladen).isEmpty());
            EXPECT_TRUE(mitteilungen().isEmpty());
            EXPECT_TRUE(geladen);
        }
    }
}

// A geothermal field's laying distance stored beyond its limits is brought within them and told; a
// stored 0 stands for the least distance, as older files wrote it, and is read so without a word.
TEST_F(Eingabewerte, AFieldsLayingDistanceBeyondItsLimitsIsTold) {
    neu();
    speichere();
    const QString gut = text();
    const TVizuruzIndex index(gut);
    const int teil = index.nachfahre(TVizuruzIndex::WURZEL,
                                     QLatin1String(programmteilInfo(ERDWAERMEQUELLE)->key.toLatin1()));
    const int e = index.nachfahre(teil, QLatin1String("verlegeabstand"));
    ASSERT_GE(e, 0);
    const struct {
        const char* gespeichert;
        int erwartet;
        bool erzaehlt;
    } faelle[] = {{"50", 100, true}, {"5000", 2000, true}, {"0", 100, false}, {"300", 300, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gespeichert);
        schreibe(QString(gut).replace(index.element(e).von, index.inhalt(e).size(),
                                      QString::fromLatin1(f.gespeichert)));
        bool geladen = false;
        EXPECT_TRUE(lade(mrNo, geladen).isEmpty());
        ASSERT_TRUE(geladen);
        const QStringList mitteilung = mitteilungen();
        ASSERT_EQ(mitteilung.size(), f.erzaehlt ? 1 : 0) << mitteilung.join(u'|').toStdString();
        if (f.erzaehlt) {
            EXPECT_TRUE(
                mitteilung.first().contains(QStringLiteral("%1 → %2 mm").arg(f.gespeichert).arg(f.erwartet)))
                << mitteilung.first().toStdString();
        }
        EXPECT_EQ(tools->getErdwaermequelle()->getSystem()->getGewinnungssystem(0)->getVerlegeabstand(),
                  f.erwartet);
    }
}

TEST_F(Eingabewerte, AnUnknownElementIsToldAndTheFileKept) {
    neu();
    speichere();
    bool geladen = false;
    // The template's project, saved, opens without a word.
    ASSERT_TRUE(lade(mrNo, geladen).isEmpty());
    ASSERT_TRUE(geladen);
    const QString offen = tools->createXML();
    QString t = text();
    ASSERT_EQ(t.count(QStringLiteral("stillstand>")), 2);
    t.replace(QStringLiteral("<stillstand>"), QStringLiteral("<stillstant>"));
    t.replace(QStringLiteral("</stillstand>"), QStringLiteral("</stillstant>"));
    schreibe(t);
    QFile f(datei());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray kaputt = f.readAll();
    f.close();
    const QStringList frage = lade(mrNo, geladen);
    ASSERT_EQ(frage.size(), 1);
    EXPECT_TRUE(frage.first().startsWith(TEXT_UNVOLLSTAENDIG)) << frage.first().toStdString();
    EXPECT_TRUE(frage.first().contains(programmteilName(SOLARANLAGE).translationDescription))
        << frage.first().toStdString();
    const QString kopie = datei() + QStringLiteral(".beschaedigt");
    EXPECT_TRUE(frage.first().contains(QFileInfo(kopie).fileName())) << frage.first().toStdString();
    QFile k(kopie);
    ASSERT_TRUE(k.open(QIODevice::ReadOnly));
    EXPECT_TRUE(k.readAll() == kaputt);
    EXPECT_FALSE(geladen);
    EXPECT_TRUE(tools->createXML() == offen);
}

} // namespace
