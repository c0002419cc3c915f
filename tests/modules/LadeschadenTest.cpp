// Damaged copies of a project that holds every part, each calculated: each opens with a question that
// names the damaged part and keeps the damaged file as its copy, opens with the values it moved within
// their limits told, or opens whole; never with less and no word.

#include "ModulTestSupport.h"

#include "common/LocaleWahl.h"

#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/VizuruzIndex.h"
#include "foundation/Vizuruz_Converter.h"
#include "foundation/whandle.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungSeitenPartner.h"
#include "heating/AusdehnungSystem.h"
#include "modules/ErdwaermequelleBerechnung.h"
#include "modules/ErdwaermequelleSystem.h"
#include "modules/SchnellauslegungBerechnung.h"
#include "modules/SolaranlageBerechnung.h"
#include "modules/SolaranlageDruecke.h"
#include "modules/SystemkreisBerechnung.h"
#include "modules/WaermeuebertragerBerechnung.h"
#include "modules/WaermeuebertragerGesamtliste.h"
#include "modules/WassererwaermerBerechnung.h"
#include "output/QuiranTextausgabe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QMap>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace {

const QString NUMMER = QStringLiteral("Zehn");
const QString TEXT_UNVOLLSTAENDIG =
    QStringLiteral("Das Projekt Zehn konnte nicht vollständig gelesen werden. Nicht gelesen wurde:");
const QString TEXT_GESPEICHERT = QStringLiteral("Das Projekt wurde erfolgreich gespeichert.");
const QString TEXT_ANGEPASST =
    QStringLiteral("Das Projekt Zehn wurde vollständig gelesen. Gespeicherte Werte "
                   "außerhalb ihrer Grenzen oder Regeln wurden dabei angepasst:");
const QString TEXT_AUCH_ANGEPASST =
    QStringLiteral("Gelesen, aber außerhalb ihrer Grenzen oder Regeln und deshalb angepasst wurden:");
const QString TEXT_NICHT_GELESEN = QStringLiteral("Nicht gelesen");

const t_enumProgrammteil TEILE[] = {HEIZUNGSANLAGE,  SCHNELLAUSLEGUNG, NUR_ENTGASUNG, WASSERERWAERMER,
                                    SYSTEMKREIS,     KALTWASSERNETZ,   SOLARANLAGE,   DRUCKERHOEHUNG,
                                    ERDWAERMEQUELLE, WAERMEUEBERTRAGER};

// What a hostile value may be: no number at all, one beyond every limit, one of the wrong sign or one
// beyond the integers.
const char* const FEINDLICH[] = {"nan", "inf", "1e308", "-1e308", "-5", "2147483648", ""};
// Beyond every limit a stored input has.
constexpr double JENSEITS = 1e300;

// The leaves of an element tree: every element without elements inside, by its way from the root and
// its text, in the order of the text.
struct Blatt {
    QString weg;
    QString text;
};

QList<Blatt> blaetter(const QString& xml) {
    const TVizuruzIndex index(xml);
    QList<Blatt> res;
    const std::function<void(int, const QString&)> gehe = [&](int e, const QString& weg) {
        for (int k = index.element(e).erstesKind; k >= 0; k = index.element(k).naechstes) {
            const QString hier = weg + u'/' + index.name(k).toString();
            if (index.element(k).erstesKind < 0)
                res.append({hier, index.inhalt(k).toString()});
            else
                gehe(k, hier);
        }
    };
    gehe(TVizuruzIndex::WURZEL, QString());
    return res;
}

// A damage as the change it makes to a sound text: laenge characters from von on become ersatz. Tables
// of damaged copies hold these and make each copy only when it is checked: hundreds of whole projects
// side by side took gigabytes under the sanitizers.
struct Eingriff {
    qsizetype von = 0;
    qsizetype laenge = 0;
    QString ersatz;
    QString in(const QString& text) const { return QString(text).replace(von, laenge, ersatz); }
};

// A bit flipped in the first letter of the tag name at namenspos.
Eingriff namensfehler(const QString& text, qsizetype namenspos) {
    return {namenspos + 1, 1, QString(QChar(char16_t(text.at(namenspos + 1).unicode() ^ 0x04)))};
}

QString mitNamensfehler(const QString& text, qsizetype namenspos) {
    return namensfehler(text, namenspos).in(text);
}

// A damaged copy of a project file: its change to the sound file, the part it damages, and for a hostile
// value the leaf that holds it.
struct Schaden {
    Schaden(QString name, Eingriff eingriff, t_enumProgrammteil teil = AUSWAHL, int blatt = -1,
            QString wert = {})
        : name(std::move(name)), eingriff(std::move(eingriff)), teil(teil), blatt(blatt),
          wert(std::move(wert)) {}
    QString name;
    Eingriff eingriff;
    t_enumProgrammteil teil = AUSWAHL;
    int blatt = -1;
    QString wert;
    // What the question names, where more than the part is known.
    QString genannt;
};

// The elements of the parts file: the index of the decoded text, the parts element and each part's.
struct Teile {
    explicit Teile(const QString& text) : index(text) {
        const int xml = index.kind(TVizuruzIndex::WURZEL, XmlProjekt::xml);
        programmteile = index.kind(xml, XmlProjekt::programmteile);
    }
    int teil(t_enumProgrammteil t) const {
        return index.kind(programmteile, QLatin1String(programmteilInfo(t)->key.toLatin1()));
    }
    // The first element tag inside the part t, at any depth.
    int in(t_enumProgrammteil t, const char* tag) const {
        return index.nachfahre(teil(t), QLatin1String(tag));
    }
    // The part an element lies in.
    t_enumProgrammteil teilVon(int e) const {
        while (e >= 0 && index.element(e).eltern != programmteile)
            e = index.element(e).eltern;
        for (const t_enumProgrammteil t : TEILE)
            if (teil(t) == e)
                return t;
        return AUSWAHL;
    }
    TVizuruzIndex index;
    int programmteile = -1;
};

class Ladeschaden : public ModulTest {
protected:
    void SetUp() override {
        ModulTest::SetUp();
        locale.setze(QLocale(QLocale::German, QLocale::Germany));
        tools->beendeStartVorgang();
        tools->appPath = QStringLiteral(QUIRAN_PROGRAMMORDNER "/");
    }
    void TearDown() override {
        TWaermeuebertragerSchnittstelle::DisconnectLibrary(true);
        ModulTest::TearDown();
    }

    // A project of every part from the template, each calculated, saved under nummer.
    void projekt(const QString& nummer) {
        tools->neuesProjekt();
        tools->getProjektverwaltung()->setProjektnummer(nummer);
        tools->getProjektverwaltung()->setBeschreibung(QStringLiteral("Alle Teile, berechnet"));
        for (const t_enumProgrammteil teil : TEILE) {
            bool regionGleich = true;
            ASSERT_TRUE(tools->integriereDaten(programmteilInfo(teil)->key, regionGleich, false, false));
        }
        ASSERT_NO_FATAL_FAILURE(berechneAlle());
        bool erlaubnis = true;
        ASSERT_EQ(tools->saveProject(erlaubnis, false).translation, TEXT_GESPEICHERT);
    }
    // Calculates every part of the open project as its result page does.
    void berechneAlle() {
        for (const t_enumProgrammteil teil : TEILE) {
            TQuiranProgrammteilBerechnung* m = tools->getProgrammteil(teil);
            ASSERT_TRUE(m) << int(teil);
            if (teil == HEIZUNGSANLAGE) {
                tools->getHeizungsanlage()->berechneLoesung(false, false);
            } else if (teil == WAERMEUEBERTRAGER) {
                ASSERT_TRUE(bereiteWaermeuebertragerVor(tools));
                tools->getWaermeuebertrager()->berechneLoesung();
            } else {
                auto* ergebnis = dynamic_cast<TErgebnisTeil*>(m);
                ASSERT_TRUE(ergebnis) << int(teil);
                ergebnis->berechneErgebnis(false);
            }
        }
    }
    // Saves the project "Offen", which stays open before each load, and the whole project NUMMER, whose
    // file of endung a test damages, read as text.
    void zweiProjekte(QLatin1String endung) {
        projekt(QStringLiteral("Offen"));
        offen = tools->createXML();
        projekt(NUMMER);
        ganz = tools->createXML();
        ASSERT_TRUE(TVizuruz::load(datei(endung), true, text, false));
    }
    QString ordner() const { return tools->getPathToSaveFolder() + NUMMER + u'/'; }
    // Writes t as the parts file and loads NUMMER with the question answered antwort: the questions.
    QStringList oeffne(const QString& t, int antwort, bool* geladen = nullptr) {
        bool schreibfehler = true;
        TVizuruz::saveFile(t, schreibfehler, datei(EXT_TEILE), true, false);
        EXPECT_FALSE(schreibfehler);
        return oeffne(antwort, geladen);
    }
    QStringList oeffne(int antwort, bool* geladen = nullptr) {
        umgebung.dialoge->aufrufe.clear();
        umgebung.dialoge->antworten({antwort});
        const bool ok = tools->ladeProjekt(NUMMER, QString());
        if (geladen)
            *geladen = ok;
        EXPECT_TRUE(aufrufe("fehler").isEmpty()) << aufrufe("fehler").join(u'|').toStdString();
        return aufrufe("warnung");
    }
    QString datei(QLatin1String endung) const { return ordner() + NUMMER + u'.' + endung; }
    // The texts shown, read with plain blanks where they keep words together.
    QStringList aufrufe(const char* art) const {
        QStringList texte = umgebung.dialoge->texte(art);
        for (QString& t : texte)
            t.replace(QChar(0x00A0), u' ');
        return texte;
    }

    // Writes the sound text with the damage s as the project file of endung and loads the project; a
    // question is declined. Checks that the load opens told, with the damaged file kept as its copy, or
    // whole; in both cases the open project is then the one the file holds or the one open before; after a
    // whole load, offen is the one loaded.
    void pruefe(const Schaden& s, QLatin1String endung) {
        SCOPED_TRACE(s.name.toStdString());
        bool schreibfehler = true;
        TVizuruz::saveFile(s.eingriff.in(text), schreibfehler, datei(endung), true, false);
        ASSERT_FALSE(schreibfehler);
        const QByteArray kaputt = liesDatei(datei(endung));
        const QString kopie = datei(endung) + QStringLiteral(".beschaedigt");
        QFile::remove(kopie);
        umgebung.dialoge->aufrufe.clear();
        umgebung.dialoge->antworten({mrNo});
        const bool geladen = tools->ladeProjekt(NUMMER, QString());
        const QStringList frage = aufrufe("warnung");
        const QStringList mitteilung = aufrufe("information");
        EXPECT_TRUE(aufrufe("fehler").isEmpty()) << aufrufe("fehler").join(u'|').toStdString();
        EXPECT_TRUE(frage.isEmpty() || mitteilung.isEmpty());
        if (!mitteilung.isEmpty()) {
            // Read whole, with a value moved within its limits: the project opens, told which value moved
            // from which figure to which, and no copy is kept of a file that lost nothing.
            ASSERT_EQ(mitteilung.size(), 1);
            const QString& m = mitteilung.first();
            EXPECT_TRUE(m.startsWith(TEXT_ANGEPASST)) << m.toStdString();
            EXPECT_FALSE(m.contains(TEXT_NICHT_GELESEN)) << m.toStdString();
            EXPECT_TRUE(m.contains(QStringLiteral(" → "))) << m.toStdString();
            if (s.teil != AUSWAHL) {
                EXPECT_TRUE(
                    m.contains(QStringLiteral("\r\n- ") + programmteilName(s.teil).translationDescription))
                    << m.toStdString();
            }
            ASSERT_TRUE(geladen);
            EXPECT_FALSE(QFileInfo::exists(kopie));
            // Every other part is the one the file holds.
            const Teile jetzt(tools->createXML());
            const Teile vorher(ganz);
            for (const t_enumProgrammteil t : TEILE)
                if (t != s.teil) {
                    EXPECT_TRUE(jetzt.index.inhalt(jetzt.teil(t)) == vorher.index.inhalt(vorher.teil(t)))
                        << int(t);
                }
            offen = tools->createXML();
            return;
        }
        if (!frage.isEmpty()) {
            ASSERT_EQ(frage.size(), 1);
            EXPECT_TRUE(frage.first().startsWith(TEXT_UNVOLLSTAENDIG)) << frage.first().toStdString();
            if (s.teil != AUSWAHL) {
                EXPECT_TRUE(frage.first().contains(QStringLiteral("\r\n- ") +
                                                   programmteilName(s.teil).translationDescription + u':'))
                    << frage.first().toStdString();
            }
            if (!s.genannt.isEmpty()) {
                EXPECT_TRUE(frage.first().contains(s.genannt)) << frage.first().toStdString();
            }
            EXPECT_TRUE(frage.first().contains(QFileInfo(kopie).fileName())) << frage.first().toStdString();
            EXPECT_TRUE(liesDatei(kopie) == kaputt);
            EXPECT_FALSE(geladen);
            EXPECT_TRUE(tools->createXML() == offen);
            return;
        }
        // Nothing told: every value of the project is the one the file holds, the hostile one kept as
        // it is or, where the part derives it, derived as before.
        ASSERT_TRUE(geladen);
        offen = tools->createXML();
        EXPECT_FALSE(QFileInfo::exists(kopie));
        const QList<Blatt> sollte = blaetter(ganz);
        const QList<Blatt> ist = blaetter(tools->createXML());
        ASSERT_EQ(ist.size(), sollte.size());
        for (qsizetype i = 0; i < ist.size(); ++i) {
            ASSERT_EQ(ist.at(i).weg, sollte.at(i).weg);
            if (ist.at(i).text == sollte.at(i).text)
                continue;
            ASSERT_EQ(i, s.blatt) << ist.at(i).weg.toStdString() << ": " << ist.at(i).text.toStdString()
                                  << " instead of " << sollte.at(i).text.toStdString();
            // A text keeps what it holds.
            if (ist.at(i).text == s.wert)
                continue;
            const std::optional<double> gelesen = gespeicherteZahl(ist.at(i).text);
            const std::optional<double> feindlich = gespeicherteZahl(s.wert);
            ASSERT_TRUE(gelesen && feindlich) << ist.at(i).text.toStdString();
            EXPECT_EQ(*gelesen, *feindlich) << ist.at(i).weg.toStdString();
            // A number beyond every limit an input can have is damage: kept without a word, it would
            // reach the sizing. The stored sizings are restored as saved, their counts checked.
            const bool eingabe = !ist.at(i).weg.contains(QStringLiteral("/ergebnisAuslegung/"));
            EXPECT_TRUE(!eingabe || std::abs(*feindlich) < JENSEITS)
                << ist.at(i).weg.toStdString() << " kept " << s.wert.toStdString() << " without a word";
        }
    }

    // The messages write their figures in the format of the program's language, German here.
    TLocaleWahl locale{QLocale::c()};
    // The project open before a load, the whole project NUMMER and its file a test damages, as text.
    QString offen;
    QString ganz;
    QString text;
};

// The lists of the project, each in a part that holds it.
const struct {
    t_enumProgrammteil teil;
    const char* liste;
    const char* eintrag;
} LISTEN[] = {
    {HEIZUNGSANLAGE, "erzeugerListe", "erzeuger"},
    {HEIZUNGSANLAGE, "verbraucherListe", "verbraucher"},
    {HEIZUNGSANLAGE, "auslegungsListe", "auslegung"},
    {HEIZUNGSANLAGE, "magArray", "mag"},
    {HEIZUNGSANLAGE, "dsArray", "ds"},
    {HEIZUNGSANLAGE, "ulmekArray", "ulmek"},
    {HEIZUNGSANLAGE, "plomikArray", "plomik"},
    {HEIZUNGSANLAGE, "undrolisArray", "undrolis"},
    {HEIZUNGSANLAGE, "jorvAsenArray", "jorvAsen"},
    {HEIZUNGSANLAGE, "heizkreise", "heizflaeche"},
    {SCHNELLAUSLEGUNG, "auslegungsListe", "auslegung"},
    {NUR_ENTGASUNG, "auslegungsListe", "auslegung"},
    {SYSTEMKREIS, "anbindeleitungen", "leitung"},
    {KALTWASSERNETZ, "erzeugerListe", "erzeuger"},
    {KALTWASSERNETZ, "dnListe", "dnElement"},
    {SOLARANLAGE, "kollektoren", "kollektorElement"},
    {DRUCKERHOEHUNG, "auslegungsListe", "auslegung"},
    {ERDWAERMEQUELLE, "erzeugerListe", "erzeuger"},
    {ERDWAERMEQUELLE, "verbraucherListe", "verbraucher"},
};

// The damaged copies are many, and each opens the whole project: they are checked in chunks, each chunk
// a test of its own that takes every STUECKE-th copy, so that the test runner checks them side by side.
constexpr int STUECKE = 12;

class LadeschadenStueck : public Ladeschaden, public testing::WithParamInterface<int> {};

TEST_P(LadeschadenStueck, EveryDamagedCopyOpensToldOrWhole) {
    ASSERT_NO_FATAL_FAILURE(zweiProjekte(EXT_TEILE));
    const QByteArray gut = liesDatei(datei(EXT_TEILE));
    const Teile teile(text);
    ASSERT_TRUE(teile.index.schaeden().empty());
    for (const t_enumProgrammteil t : TEILE)
        ASSERT_GE(teile.teil(t), 0) << int(t);

    // The sound project opens whole and without a question.
    umgebung.dialoge->aufrufe.clear();
    ASSERT_TRUE(tools->ladeProjekt(NUMMER, QString()));
    ASSERT_TRUE(aufrufe("warnung").isEmpty()) << aufrufe("warnung").join(u'|').toStdString();
    ASSERT_TRUE(tools->createXML() == ganz);

    QList<Schaden> schaeden;
    const TVizuruzIndex& x = teile.index;
    for (const t_enumProgrammteil t : TEILE) {
        const TVizuruzIndex::Element& el = x.element(teile.teil(t));
        const QString name = QString::fromLatin1(programmteilInfo(t)->key.toLatin1());
        // The part's opening tag damaged.
        schaeden.append({name + QStringLiteral(": opening tag"), namensfehler(text, el.name - 1), t});
        // 2 KB of the file zeroed after the opening tag, within the part.
        const qsizetype n = std::min<qsizetype>(1024, el.bis - el.von);
        schaeden.append({name + QStringLiteral(": 2 KB zeroed"), {el.von, n, QString(n, QChar(u'\0'))}, t});
        // A bit flipped in the name of a tag at several places of the part, opening and closing ones.
        for (int achtel = 1; achtel < 8; achtel += 2) {
            const qsizetype pos = text.indexOf(u'<', el.von + (el.bis - el.von) * achtel / 8);
            if (pos < 0 || pos >= el.bis)
                continue;
            const qsizetype name1 = text.at(pos + 1) == u'/' ? pos + 1 : pos;
            schaeden.append({name + QStringLiteral(": bit flipped in a tag at %1/8").arg(achtel),
                             namensfehler(text, name1), t});
        }
    }
    for (const auto& l : LISTEN) {
        const int e = teile.in(l.teil, l.liste);
        ASSERT_GE(e, 0) << l.liste;
        const QString name = QString::fromLatin1(l.liste);
        schaeden.append(
            {name + QStringLiteral(": opening tag"), namensfehler(text, x.element(e).name - 1), l.teil});
        // An entry of another kind among the entries.
        const QString fremd = std::string_view(l.eintrag) == "kollektorElement"
                                  ? QStringLiteral("<erzeuger><typ>1</typ></erzeuger>")
                                  : QStringLiteral("<kollektorElement><typ>1</typ></kollektorElement>");
        schaeden.append(
            {name + QStringLiteral(": entry of another kind"), {x.element(e).von, 0, fremd}, l.teil});
    }
    // Hostile values in every flag of every part and in a sample of the numbers of each.
    const QList<Blatt> alle = blaetter(text);
    int feindlich = 0;
    QSet<QString> gesehen;
    QMap<t_enumProgrammteil, int> zahlen;
    int blatt = -1;
    for (int e = 0; e < x.anzahlElemente(); ++e) {
        if (x.element(e).erstesKind >= 0 || e == TVizuruzIndex::WURZEL)
            continue;
        ++blatt;
        const t_enumProgrammteil t = teile.teilVon(e);
        if (t == AUSWAHL)
            continue;
        const QStringView inhalt = x.inhalt(e);
        const bool flagge = inhalt == u"0" || inhalt == u"1";
        const bool zahl =
            !flagge && gespeicherteZahl(inhalt) && (inhalt.contains(u'.') || inhalt.contains(u','));
        const QString art = QString::number(int(t)) + u'/' + x.name(e).toString();
        if (!(flagge || zahl) || gesehen.contains(art))
            continue;
        gesehen.insert(art);
        // Every fourth number of a part, each with every hostile value; each flag with one of them.
        if (zahl && zahlen[t]++ % 4 != 0)
            continue;
        QList<const char*> werte;
        if (flagge)
            werte.append(FEINDLICH[feindlich++ % std::size(FEINDLICH)]);
        else
            werte = QList<const char*>(std::begin(FEINDLICH), std::end(FEINDLICH));
        for (const char* w : werte) {
            const QString wert = QString::fromLatin1(w);
            const Eingriff eingriff{x.element(e).von, inhalt.size(), wert};
            schaeden.append(
                {x.name(e).toString() + QStringLiteral(" = \"") + wert + u'"', eingriff, t, blatt, wert});
        }
    }
    ASSERT_EQ(blatt + 1, alle.size());
    ASSERT_GT(schaeden.size(), 100);
    // Every chunk builds the whole table alike and checks its share: together every copy.
    for (qsizetype i = GetParam(); i < schaeden.size(); i += STUECKE) {
        pruefe(schaeden.at(i), EXT_TEILE);
        if (testing::Test::HasFatalFailure())
            return;
    }
    // The sound file opens whole again.
    QFile::remove(datei(EXT_TEILE));
    ASSERT_TRUE(schreibeDatei(datei(EXT_TEILE), gut));
    umgebung.dialoge->aufrufe.clear();
    ASSERT_TRUE(tools->ladeProjekt(NUMMER, QString()));
    EXPECT_TRUE(aufrufe("warnung").isEmpty());
    EXPECT_TRUE(tools->createXML() == ganz);
}

INSTANTIATE_TEST_SUITE_P(Schadenstabelle, LadeschadenStueck, testing::Range(0, STUECKE),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Stueck" + std::to_string(info.param + 1) + "von" +
                                    std::to_string(STUECKE);
                         });

// The numbers of one part pushed to the ends a user may type or a damaged file holds: the open, with its
// question answered Yes, brings them where the part's rules put them, so that the project saved then is
// one the program itself made and opens again without a question.
TEST_F(Ladeschaden, AProjectSavedAfterADamagedOneOpensWithoutAQuestion) {
    ASSERT_NO_FATAL_FAILURE(zweiProjekte(EXT_TEILE));
    const Teile teile(text);
    const TVizuruzIndex& x = teile.index;
    const char* const WERTE[] = {"1e9", "-1e9", "0", "0.001", "99999", "-99999"};
    QStringList gefragt;
    int faelle = 0;
    for (const t_enumProgrammteil t : TEILE) {
        // The part's numbers, the last first, so that a replacement leaves the places before it.
        QList<int> zahlen;
        for (int e = x.anzahlElemente() - 1; e > TVizuruzIndex::WURZEL; --e) {
            const QStringView inhalt = x.inhalt(e);
            if (x.element(e).erstesKind < 0 && teile.teilVon(e) == t && gespeicherteZahl(inhalt) &&
                (inhalt.contains(u'.') || inhalt.contains(u',')))
                zahlen.append(e);
        }
        ASSERT_FALSE(zahlen.isEmpty()) << int(t);
        for (const char* w : WERTE) {
            const QString fall = programmteilName(t).translationDescription + QStringLiteral(" = ") + w;
            SCOPED_TRACE(fall.toStdString());
            ++faelle;
            QString damaged = text;
            for (const int e : zahlen)
                damaged.replace(x.element(e).von, x.inhalt(e).size(), QString::fromLatin1(w));
            bool geladen = false;
            oeffne(damaged, mrYes, &geladen);
            ASSERT_TRUE(geladen);
            bool erlaubnis = true;
            ASSERT_EQ(tools->saveProject(erlaubnis, false).translation, TEXT_GESPEICHERT);
            QStringList frage = oeffne(mrNo, &geladen);
            frage += aufrufe("information");
            EXPECT_TRUE(geladen);
            if (!frage.isEmpty())
                gefragt.append(fall + QStringLiteral(": ") + frage.join(u'|'));
        }
    }
    EXPECT_EQ(faelle, 60);
    EXPECT_TRUE(gefragt.isEmpty()) << gefragt.join(u'\n').toStdString();
}

// A value beyond its limits is stored within them and told as moved, with its stored and its new figure
// and the limit, also where its setter keeps a value that does not change: the next open is quiet. A
// text that is no number was not read, and is told so.
TEST_F(Ladeschaden, AValueBeyondItsLimitsIsStoredWithinThem) {
    ASSERT_NO_FATAL_FAILURE(zweiProjekte(EXT_TEILE));
    const Teile teile(text);
    const int e = teile.in(HEIZUNGSANLAGE, "fernleitungen");
    ASSERT_GE(e, 0);
    const struct {
        const char* wert;
        double erwartet;
        // What the information names; empty: a question that the value was not read.
        const char* genannt;
    } faelle[] = {
        {"2000000", 999999.0,
         "\r\n- Heizungsanlage, System/Netz: Rohrleitungen 2.000.000 → 999.999 Liter, höchstens 999.999 "
         "Liter\r\n"},
        {"-1e9", 0.0, "Rohrleitungen -1.000.000.000 → 0 Liter, mindestens 0 Liter"},
        {"nan", 0.0, ""}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wert);
        const QString damaged =
            QString(text).replace(teile.index.element(e).von, teile.index.inhalt(e).size(), f.wert);
        bool geladen = false;
        const QStringList frage = oeffne(damaged, mrYes, &geladen);
        const QStringList mitteilung = aufrufe("information");
        ASSERT_TRUE(geladen);
        const QString genannt = QString::fromUtf8(f.genannt);
        ASSERT_EQ(frage.size(), genannt.isEmpty() ? 1 : 0) << frage.join(u'|').toStdString();
        ASSERT_EQ(mitteilung.size(), genannt.isEmpty() ? 0 : 1) << mitteilung.join(u'|').toStdString();
        const QString& wort = genannt.isEmpty() ? frage.first() : mitteilung.first();
        EXPECT_TRUE(wort.contains(programmteilName(HEIZUNGSANLAGE).translationDescription))
            << wort.toStdString();
        if (!genannt.isEmpty()) {
            EXPECT_TRUE(wort.contains(genannt)) << wort.toStdString();
        }
        EXPECT_EQ(tools->getHeizungsanlage()->getSystem()->getFernleitungen(), f.erwartet);
        bool erlaubnis = true;
        ASSERT_EQ(tools->saveProject(erlaubnis, false).translation, TEXT_GESPEICHERT);
        EXPECT_TRUE(oeffne(mrNo, &geladen).isEmpty());
        EXPECT_TRUE(aufrufe("information").isEmpty());
        EXPECT_TRUE(geladen);
        EXPECT_EQ(tools->getHeizungsanlage()->getSystem()->getFernleitungen(), f.erwartet);
    }
}

// A moved figure is written in the number format of the user's language, with the decimals it needs to be
// exact, never as the file stores it ("4694014.628").
TEST_F(Ladeschaden, AMovedFigureIsWrittenInTheNumberFormatOfTheUsersLanguage) {
    ASSERT_NO_FATAL_FAILURE(zweiProjekte(EXT_TEILE));
    const Teile teile(text);
    const int e = teile.in(HEIZUNGSANLAGE, "fernleitungen");
    ASSERT_GE(e, 0);
    const QString damaged =
        QString(text).replace(teile.index.element(e).von, teile.index.inhalt(e).size(), "4694014.628");
    TQuiranSpracheinstellungen* sp = tools->getSpracheinstellungen();
    const t_SpracheZuID vorher = sp->getSprache();
    const struct {
        int sprache;
        QLocale locale;
        const char* genannt;
    } faelle[] = {
        {1, QLocale(QLocale::German, QLocale::Germany),
         "Rohrleitungen 4.694.014,628 → 999.999 Liter, höchstens 999.999 Liter"},
        {2, QLocale(QLocale::English, QLocale::UnitedKingdom),
         "Pipelines 4,694,014.628 → 999,999 litres, at most 999,999 litres"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.genannt);
        sp->aendereRegionUndSprache(sp->getRegion(), quiranSprachen().at(f.sprache));
        locale.setze(f.locale);
        bool geladen = false;
        EXPECT_TRUE(oeffne(damaged, mrNo, &geladen).isEmpty());
        EXPECT_TRUE(geladen);
        const QStringList mitteilung = aufrufe("information");
        ASSERT_EQ(mitteilung.size(), 1);
        EXPECT_TRUE(mitteilung.first().contains(QString::fromUtf8(f.genannt)))
            << mitteilung.first().toStdString();
        EXPECT_FALSE(mitteilung.first().contains(QStringLiteral("4694014")))
            << mitteilung.first().toStdString();
    }
    sp->aendereRegionUndSprache(sp->getRegion(), vorher);
}

// A stored count of vessels, safety groups, separators or of the predecessor's result that no sizing
// gives is damage of its part: told, and the part's sizing is not taken from the file.
TEST_F(Ladeschaden, AStoredCountNoSizingGivesIsTold) {
    ASSERT_NO_FATAL_FAILURE(zweiProjekte(EXT_TEILE));
    const Teile teile(text);
    const TVizuruzIndex& x = teile.index;
    // The element of each kind of count in each part: the first one found.
    struct Zaehler {
        t_enumProgrammteil teil;
        QString art;
        int e;
    };
    QList<Zaehler> zaehler;
    for (int e = 0; e < x.anzahlElemente(); ++e) {
        if (x.name(e) != u"anzahl" || x.element(e).erstesKind >= 0)
            continue;
        const int eltern = x.element(e).eltern;
        const int grosseltern = x.element(eltern).eltern;
        const QString art = x.name(grosseltern).toString() + u'/' + x.name(eltern).toString();
        const bool gezaehlt = x.name(eltern) == u"tsb" || x.name(eltern) == u"quiran4Ergebnis" ||
                              (x.name(eltern) == u"mag" &&
                               (x.name(grosseltern) == u"magArray" || x.name(grosseltern) == u"bsv"));
        const t_enumProgrammteil t = teile.teilVon(e);
        if (!gezaehlt || t == AUSWAHL)
            continue;
        if (std::none_of(zaehler.cbegin(), zaehler.cend(),
                         [&](const Zaehler& z) { return z.teil == t && z.art == art; }))
            zaehler.append({t, art, e});
    }
    QSet<t_enumProgrammteil> teileMitZaehlern;
    for (const Zaehler& z : zaehler)
        teileMitZaehlern.insert(z.teil);
    EXPECT_GE(teileMitZaehlern.size(), 7);
    for (const Zaehler& z : zaehler) {
        for (const char* w : {"-5", "1000000000"}) {
            const QString fall = programmteilName(z.teil).translationDescription + u' ' + z.art + u'=' + w;
            SCOPED_TRACE(fall.toStdString());
            const QString damaged =
                QString(text).replace(x.element(z.e).von, x.inhalt(z.e).size(), QString::fromLatin1(w));
            bool geladen = true;
            const QStringList frage = oeffne(damaged, mrNo, &geladen);
            ASSERT_EQ(frage.size(), 1);
            EXPECT_TRUE(frage.first().contains(QStringLiteral("\r\n- ") +
                                               programmteilName(z.teil).translationDescription + u':'))
                << frage.first().toStdString();
            EXPECT_FALSE(geladen);
            // Opened all the same, the part holds no such count.
            ASSERT_EQ(oeffne(damaged, mrYes, &geladen).size(), 1);
            ASSERT_TRUE(geladen);
            for (const Blatt& b : blaetter(tools->createXML()))
                EXPECT_FALSE(b.weg.endsWith(QStringLiteral("/anzahl")) && b.text == QLatin1String(w))
                    << b.weg.toStdString();
        }
    }
}

// The response and final pressure of every part that keeps them, each as its input holds them.
std::pair<double, double> ventilUndEnddruck(TQuiranTools* tools, t_enumProgrammteil t) {
    TQuiranProgrammteilBerechnung* m = tools->getProgrammteil(t);
    if (t == NUR_ENTGASUNG) {
        const TNurEntgasungEingabe* e = dynamic_cast<TNurEntgasungBerechnung*>(m)->getEingabe();
        return {e->getAnsprech(), e->getAnlagenend()};
    }
    if (t == SOLARANLAGE) {
        const TSolaranlageDruecke* d = dynamic_cast<TSolaranlageBerechnung*>(m)->getDruecke();
        return {d->getAnsprech(), d->getAnlagenend()};
    }
    const TAusdehnungDruecke* d = t == SCHNELLAUSLEGUNG
                                      ? dynamic_cast<TSchnellauslegungBerechnung*>(m)->getDruecke()
                                      : dynamic_cast<TDrueckeTeil*>(m)->getDruecke();
    return {d->getAnsprech(), d->getAnlagenend()};
}

// The text t with the content of each element replaced, the elements given by their index in x.
// The lines of the moved values: the information up to the paragraph after them.
QString verschobeneZeilen(const QString& m) {
    return m.left(m.indexOf(QStringLiteral("\r\n\r\n")));
}

QString mitWerten(const QString& t, const TVizuruzIndex& x, QList<std::pair<int, QString>> werte) {
    // From the back, so that a replacement leaves the places before it.
    std::sort(werte.begin(), werte.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QString res = t;
    for (const auto& [e, wert] : werte)
        res.replace(x.element(e).von, x.inhalt(e).size(), wert);
    return res;
}

// Every part that keeps a safety valve and a final pressure below it.
const t_enumProgrammteil VENTILTEILE[] = {HEIZUNGSANLAGE, SCHNELLAUSLEGUNG, NUR_ENTGASUNG,  SYSTEMKREIS,
                                          KALTWASSERNETZ, SOLARANLAGE,      ERDWAERMEQUELLE};

// A final pressure stored above the highest one its valve allows (as an older version let it be typed:
// psv − 0.5 at every psv, and the solar plant's even above) is brought down to the rule's limit in every
// part that keeps it and told as moved, with both figures and the rule; one on the limit opens without a
// word. The solar plant keeps one between the rule's limit and psv − 0.5 only where the user typed it,
// consenting; one typed above psv − 0.5 was never consented to.
TEST_F(Ladeschaden, AFinalPressureAboveItsValveIsToldAndBroughtDown) {
    ASSERT_NO_FATAL_FAILURE(zweiProjekte(EXT_TEILE));
    const Teile teile(text);
    const TVizuruzIndex& x = teile.index;
    for (const t_enumProgrammteil t : VENTILTEILE) {
        const int psv = teile.in(t, "ansprech");
        const int pe = teile.in(t, "anlagenend");
        const int peVonHand = teile.in(t, "anlagenendManuell");
        const int psvVonHand = teile.in(t, "ansprechManuell");
        ASSERT_TRUE(psv >= 0 && pe > psv && peVonHand > pe && psvVonHand >= 0) << int(t);
        const struct {
            const char* gespeichert;
            const char* vonHand;
            double erwartet;
            // How the information writes the stored figure; nullptr: nothing told.
            const char* genannt;
        } faelle[] = {{"7.5", "0", 7.2, "7,5"},
                      {"7.6", "1", 7.2, "7,6"},
                      {"8.0", "1", 7.2, "8,0"},
                      {"9.0", "0", 7.2, "9,0"},
                      // Beyond the value's own limits too, it is told by its rule from the figure stored,
                      // and a typed one is no consent above psv − 0.5.
                      {"9.5", "1", 7.2, "9,5"},
                      {"10.5", "0", 7.2, "10,5"},
                      {"7.2", "1", 7.2, nullptr}};
        for (const auto& f : faelle) {
            SCOPED_TRACE(programmteilName(t).translationDescription.toStdString() + " pe " + f.gespeichert);
            const QString damaged = mitWerten(text, x,
                                              {{psv, QStringLiteral("8")},
                                               {psvVonHand, QStringLiteral("1")},
                                               {pe, QString::fromLatin1(f.gespeichert)},
                                               {peVonHand, QString::fromLatin1(f.vonHand)}});
            bool geladen = false;
            EXPECT_TRUE(oeffne(damaged, mrYes, &geladen).isEmpty());
            const QStringList mitteilung = aufrufe("information");
            ASSERT_TRUE(geladen);
            ASSERT_EQ(mitteilung.size(), f.genannt ? 1 : 0) << mitteilung.join(u'|').toStdString();
            if (f.genannt) {
                const QString& m = mitteilung.first();
                EXPECT_TRUE(m.startsWith(TEXT_ANGEPASST)) << m.toStdString();
                EXPECT_TRUE(m.contains(QStringLiteral("\r\n- ") + programmteilName(t).translationDescription))
                    << m.toStdString();
                EXPECT_TRUE(m.contains(QStringLiteral(": pe %1 → 7,2 bar(ü), pe ≤ 0,9 × psv").arg(f.genannt)))
                    << m.toStdString();
                EXPECT_EQ(verschobeneZeilen(m).count(QStringLiteral("\r\n- ")), 1) << m.toStdString();
            }
            EXPECT_DOUBLE_EQ(ventilUndEnddruck(tools, t).first, 8.0);
            EXPECT_NEAR(ventilUndEnddruck(tools, t).second, f.erwartet, 1e-9);
        }
    }
    // A final pressure the user consented to above the rule's limit, up to psv − 0.5, stays in the solar
    // plant; one that is no typed value does not.
    const int psv = teile.in(SOLARANLAGE, "ansprech");
    const int pe = teile.in(SOLARANLAGE, "anlagenend");
    const int peVonHand = teile.in(SOLARANLAGE, "anlagenendManuell");
    const int psvVonHand = teile.in(SOLARANLAGE, "ansprechManuell");
    for (const auto& [vonHand, erwartet] : {std::pair{"1", 7.5}, {"0", 7.2}}) {
        SCOPED_TRACE(vonHand);
        bool geladen = false;
        oeffne(mitWerten(text, x,
                         {{psv, QStringLiteral("8")},
                          {psvVonHand, QStringLiteral("1")},
                          {pe, QStringLiteral("7.5")},
                          {peVonHand, QString::fromLatin1(vonHand)}}),
               mrYes, &geladen);
        ASSERT_TRUE(geladen);
        EXPECT_EQ(aufrufe("information").size(), erwartet == 7.5 ? 0 : 1);
        EXPECT_NEAR(ventilUndEnddruck(tools, SOLARANLAGE).second, erwartet, 1e-9);
    }
}

// A safety valve stored below the least one its p0 asks for (an older version kept a p0 of 4.5 bar under
// a valve of 5.5 bar, with its final pressure of 4.95 bar below p0 + 0.5) is raised to that valve in
// every part, as a typed one is, and told with the rule; its final pressure follows, told so. A valve the
// program derived becomes the part's proposal for p0, from below or above, and stays derived.
TEST_F(Ladeschaden, AValveBelowTheLeastForItsP0IsRaisedAndTold) {
    ASSERT_NO_FATAL_FAILURE(zweiProjekte(EXT_TEILE));
    const Teile teile(text);
    const TVizuruzIndex& x = teile.index;
    // Each stored as p0 / psv / pe; the solar plant's least valve is the floor of its valves for a low p0.
    const struct {
        t_enumProgrammteil teil;
        double p0;
        double psv;
        double pe;
        double erwartet;
        const char* regel;
        // "1" typed, "0" derived; nullptr as the project holds it.
        const char* vonHand = nullptr;
    } faelle[] = {
        {HEIZUNGSANLAGE, 4.5, 5.5, 4.95, 6.0, "psv 5,5 → 6,0 bar(ü), psv ≥ (po + 0,5) / 0,9", "1"},
        {SCHNELLAUSLEGUNG, 4.5, 5.5, 4.95, 6.0, "psv 5,5 → 6,0 bar(ü), psv ≥ (po + 0,5) / 0,9", "1"},
        {NUR_ENTGASUNG, 4.5, 5.5, 4.95, 6.0, "psv 5,5 → 6,0 bar(ü), psv ≥ (po + 0,5) / 0,9", "1"},
        // A derived valve becomes the part's proposal, p0 + 1.2 on the half-bar steps, and stays derived.
        {NUR_ENTGASUNG, 2.0, 2.5, 2.0, 3.5, "psv 2,5 → 3,5 bar(ü), psv ≥ po + 1,2", "0"},
        {SYSTEMKREIS, 4.5, 5.5, 4.95, 6.0, "psv 5,5 → 6,0 bar(ü), psv ≥ (po + 0,5) / 0,9", "1"},
        {KALTWASSERNETZ, 4.5, 5.5, 4.95, 6.0, "psv 5,5 → 6,0 bar(ü), psv ≥ (po + 0,5) / 0,9", "1"},
        {SOLARANLAGE, 4.5, 5.5, 4.95, 7.0, "psv 5,5 → 7,0 bar(ü), psv ≥ (1,25 × po + 0,25) / 0,9", "1"},
        {SOLARANLAGE, 2.0, 4.0, 3.5, 6.0, "psv 4,0 → 6,0 bar(ü), psv ≥ 6,0", "1"},
        {ERDWAERMEQUELLE, 4.5, 5.5, 4.95, 6.0, "psv 5,5 → 6,0 bar(ü), psv ≥ (po + 0,5) / 0,9", "1"},
        // A derived valve above or below the proposal becomes it, told with the rule that gives its figure.
        {HEIZUNGSANLAGE, 4.5, 5.5, 4.95, 6.0, "psv 5,5 → 6,0 bar(ü), psv ≥ po + 1,2", "0"},
        {HEIZUNGSANLAGE, 1.8, 8.0, 7.2, 3.0, "psv 8,0 → 3,0 bar(ü), psv ≥ po + 1,2", "0"},
        {KALTWASSERNETZ, 1.8, 8.0, 7.2, 3.0, "psv 8,0 → 3,0 bar(ü), psv ≥ po + 1,2", "0"},
        // A typed one above stays.
        {HEIZUNGSANLAGE, 1.8, 8.0, 7.2, 8.0, nullptr, "1"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(programmteilName(f.teil).translationDescription.toStdString() + " psv " +
                     std::to_string(f.psv));
        const int p0 = teile.in(f.teil, "mindestbetrieb");
        const int psv = teile.in(f.teil, "ansprech");
        const int pe = teile.in(f.teil, "anlagenend");
        const int psvVonHand = teile.in(f.teil, "ansprechManuell");
        ASSERT_TRUE(p0 >= 0 && psv > p0 && pe > psv && psvVonHand >= 0);
        QList<std::pair<int, QString>> werte{
            {p0, QString::number(f.p0)}, {psv, QString::number(f.psv)}, {pe, QString::number(f.pe)}};
        if (f.vonHand)
            werte.append({psvVonHand, QString::fromLatin1(f.vonHand)});
        bool geladen = false;
        EXPECT_TRUE(oeffne(mitWerten(text, x, werte), mrNo, &geladen).isEmpty());
        const QStringList mitteilung = aufrufe("information");
        ASSERT_TRUE(geladen);
        if (!f.regel) {
            EXPECT_TRUE(mitteilung.isEmpty()) << mitteilung.join(u'|').toStdString();
            EXPECT_DOUBLE_EQ(ventilUndEnddruck(tools, f.teil).first, f.erwartet);
            continue;
        }
        ASSERT_EQ(mitteilung.size(), 1);
        const QString& m = mitteilung.first();
        EXPECT_TRUE(m.startsWith(TEXT_ANGEPASST)) << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromUtf8(f.regel))) << m.toStdString();
        const auto [ventil, enddruck] = ventilUndEnddruck(tools, f.teil);
        EXPECT_DOUBLE_EQ(ventil, f.erwartet);
        // The final pressure lies above p0 + 0.5 and no higher than the raised valve allows, and its move
        // is told as following the valve.
        EXPECT_GE(enddruck, f.p0 + 0.5 - 1e-9);
        EXPECT_LE(enddruck, TAusdehnungDruecke::hoechsterAnlagenend(f.erwartet) + 1e-9);
        // Both figures in the field's form, its one decimal.
        EXPECT_TRUE(m.contains(
            QStringLiteral("pe %1 → %2 bar(ü), folgt psv").arg(zahlText(f.pe, 1), zahlText(enddruck, 1))))
            << m.toStdString();
        // Saved so, the project opens without a word.
        bool erlaubnis = true;
        ASSERT_EQ(tools->saveProject(erlaubnis, false).translation, TEXT_GESPEICHERT);
        EXPECT_TRUE(oeffne(mrNo, &geladen).isEmpty());
        EXPECT_TRUE(aufrufe("information").isEmpty()) << aufrufe("information").join(u'|').toStdString();
    }
}

// The water heater's safety valve stands on a standard step (6, 8 or 10 bar) at least 1.25 times its
// rest pressure: a stored one off its step or below that is put on it and told with the rule that moved
// it; one on its step opens without a word.
TEST_F(Ladeschaden, AWaterHeatersValveOffItsStepIsPutOnItAndTold) {
    ASSERT_NO_FATAL_FAILURE(zweiProjekte(EXT_TEILE));
    const Teile teile(text);
    const int pa = teile.in(WASSERERWAERMER, "ruhedruck");
    const int psv = teile.in(WASSERERWAERMER, "ansprechdruck");
    ASSERT_TRUE(pa >= 0 && psv > pa);
    const struct {
        const char* ruhedruck;
        const char* ansprechdruck;
        double erwartet;
        // The line told; nullptr: nothing.
        const char* genannt;
    } faelle[] = {
        {"4", "7", 8.0, "Wassererwärmer, Drücke: psv 7,0 → 8,0 bar(ü), psv ∈ {6; 8; 10}"},
        {"4", "9.5", 10.0, "Wassererwärmer, Drücke: psv 9,5 → 10,0 bar(ü), psv ∈ {6; 8; 10}"},
        {"7", "8", 10.0, "Wassererwärmer, Drücke: psv 8,0 → 10,0 bar(ü), psv ∈ {6; 8; 10}, psv ≥ 1,25 × pa"},
        // A rest pressure beyond the highest one a step holds comes down to it; its valve, which that
        // still raises, is told with its rule.
        {"8.5", "8", 10.0,
         "Wassererwärmer, Drücke: psv 8,0 → 10,0 bar(ü), psv ∈ {6; 8; 10}, psv ≥ 1,25 × pa"},
        {"4", "8", 8.0, nullptr},
        {"4", "6", 6.0, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.ruhedruck) + " / " + f.ansprechdruck);
        bool geladen = false;
        EXPECT_TRUE(oeffne(mitWerten(text, teile.index,
                                     {{pa, QString::fromLatin1(f.ruhedruck)},
                                      {psv, QString::fromLatin1(f.ansprechdruck)}}),
                           mrNo, &geladen)
                        .isEmpty());
        ASSERT_TRUE(geladen);
        const QStringList mitteilung = aufrufe("information");
        ASSERT_EQ(mitteilung.size(), f.genannt ? 1 : 0) << mitteilung.join(u'|').toStdString();
        if (f.genannt) {
            EXPECT_TRUE(mitteilung.first().contains(QStringLiteral("\r\n- ") + QString::fromUtf8(f.genannt)))
                << mitteilung.first().toStdString();
        }
        EXPECT_DOUBLE_EQ(tools->getWassererwaermer()->getDruecke()->getAnsprechdruck(), f.erwartet);
    }
}

// The project as the build before the final pressure's rule saved it: the final pressures that build let
// be typed under their valves, each in the part's input and in the sizing it made, calculated with it.
struct t_AlterStand {
    t_enumProgrammteil teil;
    const char* psv;
    const char* pe;
    // The line the opening tells of it.
    const char* genannt;
};
const t_AlterStand ALTER_STAND[] = {
    {HEIZUNGSANLAGE, "8", "7.5", "pe 7,5 → 7,2 bar(ü), pe ≤ 0,9 × psv"},
    {SCHNELLAUSLEGUNG, "6", "5.5", "pe 5,5 → 5,4 bar(ü), pe ≤ 0,9 × psv"},
    {SYSTEMKREIS, "10", "9.5", "pe 9,5 → 9,0 bar(ü), pe ≤ 0,9 × psv"},
    {SOLARANLAGE, "8", "7.6", "pe 7,6 → 7,2 bar(ü), pe ≤ 0,9 × psv"},
};

QString alterStand(const QString& text) {
    const Teile teile(text);
    const TVizuruzIndex& x = teile.index;
    QList<std::pair<int, QString>> werte;
    for (const t_AlterStand& a : ALTER_STAND) {
        werte.append({teile.in(a.teil, "ansprech"), QString::fromLatin1(a.psv)});
        // Typed: a derived valve would open at the part's proposal for its p0.
        werte.append({teile.in(a.teil, "ansprechManuell"), QStringLiteral("1")});
        werte.append({teile.in(a.teil, "anlagenend"), QString::fromLatin1(a.pe)});
        // The sizing holds its pressures under their own names.
        bool auslegung = false;
        for (int e = 0; e < x.anzahlElemente(); ++e) {
            if (teile.teilVon(e) != a.teil || x.element(e).erstesKind >= 0)
                continue;
            if (x.name(e) == u"pe")
                werte.append({e, QString::fromLatin1(a.pe)});
            else if (x.name(e) == u"pSoll")
                werte.append({e, QString::fromLatin1(a.psv)});
            auslegung = auslegung || x.name(e) == u"pe";
        }
        EXPECT_TRUE(auslegung) << int(a.teil);
    }
    return mitWerten(text, x, werte);
}

// Opened, a project of the build before tells each final pressure it moved, with the part, both figures
// and the rule, as an information: nothing was lost, so no copy is kept and nothing speaks of a damaged
// file. Each part is sized anew at once with the pressure in force, so that a text report written right
// after the opening has no figure of the pressure before and ends its filling pressures at the one in
// force.
TEST_F(Ladeschaden, AProjectOfTheBuildBeforeTellsItsMovedFinalPressures) {
    ASSERT_NO_FATAL_FAILURE(zweiProjekte(EXT_TEILE));
    bool geladen = false;
    EXPECT_TRUE(oeffne(alterStand(text), mrNo, &geladen).isEmpty());
    ASSERT_TRUE(geladen);
    const QStringList mitteilung = aufrufe("information");
    ASSERT_EQ(mitteilung.size(), 1);
    const QString& m = mitteilung.first();
    EXPECT_TRUE(m.startsWith(TEXT_ANGEPASST)) << m.toStdString();
    EXPECT_FALSE(m.contains(TEXT_NICHT_GELESEN)) << m.toStdString();
    EXPECT_FALSE(m.contains(QStringLiteral("beschädigt"))) << m.toStdString();
    EXPECT_EQ(verschobeneZeilen(m).count(QStringLiteral("\r\n- ")), int(std::size(ALTER_STAND)))
        << m.toStdString();
    for (const t_AlterStand& a : ALTER_STAND) {
        SCOPED_TRACE(programmteilName(a.teil).translationDescription.toStdString());
        EXPECT_TRUE(m.contains(QStringLiteral("\r\n- ") + programmteilName(a.teil).translationDescription))
            << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromUtf8(a.genannt))) << m.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(datei(EXT_TEILE) + QStringLiteral(".beschaedigt")));
    // The file keeps the figures before until the project is saved: closing offers to save it.
    EXPECT_TRUE(tools->hatUngesicherteAenderungen());
    // Every sizing a part holds now is one of the final pressure in force.
    for (const t_enumProgrammteil t : VENTILTEILE) {
        SCOPED_TRACE(int(t));
        const TAusdehnungAuslegung* a =
            t == HEIZUNGSANLAGE
                ? tools->getHeizungsanlage()->getHeizungAuslegung(-1)
                : dynamic_cast<TErgebnisTeil*>(tools->getProgrammteil(t))->getErgebnisAuslegung(false);
        if (a) {
            EXPECT_NEAR(a->getAnlagenend(), ventilUndEnddruck(tools, t).second, 1e-9);
        }
    }
    t_AusdruckOptionen o;
    o.nummer = NUMMER;
    const QString direkt = TQuiranTextausgabe(tools, 72, 8, HEIZUNGSANLAGE, o).text();
    // The old final pressure; a volume of 7,5 litres may stand in the derivation of the required one.
    EXPECT_FALSE(direkt.contains(QStringLiteral("7,5 bar"))) << direkt.toStdString();
    EXPECT_TRUE(direkt.contains(QStringLiteral("7,2"))) << direkt.toStdString();
    tools->getHeizungsanlage()->berechneLoesung(false, false);
    const t_arrFuelldruck tabelle = tools->getHeizungsanlage()->fuelldrucktabelle(false);
    ASSERT_FALSE(tabelle.isEmpty());
    EXPECT_LE(tabelle.constLast().fuelldruck, 7.2 + 1e-9);
    const QString neu = TQuiranTextausgabe(tools, 72, 8, HEIZUNGSANLAGE, o).text();
    EXPECT_FALSE(neu.contains(QStringLiteral("7,5 bar"))) << neu.toStdString();
    EXPECT_TRUE(neu.contains(QStringLiteral("7,2"))) << neu.toStdString();
}

// The sizing a part's result page and documents show: the heating plant's whole plant, the pressure
// side of the pressure boosting, the one sizing of every other part; nullptr without one.
TAusdehnungAuslegung* gezeigteAuslegung(TQuiranTools* tools, t_enumProgrammteil t) {
    if (t == HEIZUNGSANLAGE)
        return tools->getHeizungsanlage()->getHeizungAuslegung(-1);
    auto* e = dynamic_cast<TErgebnisTeil*>(tools->getProgrammteil(t));
    return e ? e->getErgebnisAuslegung(t == DRUCKERHOEHUNG) : nullptr;
}

// The measuring options of the solution a sizing shows.
THeizungsanlageMsrOptionen* gezeigteOptionen(const TAusdehnungAuslegung& a) {
    return a.getDSAusgewaehlt() && a.getMsrDS() ? a.getMsrDS() : a.getMsrMAG();
}

// What the user chose on a sizing, as it is kept: the station with its vessels, or the vessel solution
// with its vessels, and the measuring options of it.
QString wahlVon(const TAusdehnungAuslegung& a) {
    QString w;
    if (a.getDSAusgewaehlt()) {
        const t_DS s = a.dsErgebnisRecord();
        w = QStringLiteral("DS %1 %2 x %3 + %4 x %5")
                .arg(s.Bezeichnung)
                .arg(s.bsv.Anzahl)
                .arg(s.bsv.Artikel_Nr)
                .arg(s.bs.Anzahl)
                .arg(s.bs.Artikel_Nr);
    } else {
        const t_MAG m = a.magErgebnisRecord();
        w = QStringLiteral("MAG %1 %2 x %3").arg(m.MAG_Art).arg(m.Anzahl).arg(m.Artikel_Nr);
    }
    if (a.getDsDorviWaermedaemmung())
        w += QStringLiteral(" gedaemmt");
    if (a.isErgebnisAlternative())
        w += QStringLiteral(" alternative");
    for (const THeizungsanlageMsrOptionen* o : {a.getMsrMAG(), a.getMsrDS()})
        if (o)
            w += u' ' + o->createXML();
    return w;
}

// Every measuring option the solution offers, chosen: the make-up unit without water meter, a bus module,
// the extension module, the membrane-break detector, the softening's capacity measurement and blending
// device.
void waehleJedeOption(THeizungsanlageMsrOptionen& o) {
    if (o.isWasserzaehlerEnabled(MSR_WASSERZAEHLER_OHNE))
        o.setWasserzaehler(MSR_WASSERZAEHLER_OHNE);
    if (o.isBusmodulEnabled(MSR_BUSMODUL_ETHERNET))
        o.setBusmodul(MSR_BUSMODUL_ETHERNET);
    if (o.isIoModulEnabled())
        o.setErweiterungsModul(true);
    if (o.isMembranbruchmelderEnabled())
        o.setMembranbruchmelder(true);
    if (o.isElektroKapazitaetsermittlungEnabled())
        o.setElektroKapazitaetsermittlung(true);
    if (o.isVerschneideEinrichtungEnabled())
        o.setVerschneideEinrichtung(true);
    o.changeSettings();
}

// Chooses on a sizing what its proposal is not, where it offers more: a compressor station (a pump
// station may call for individually protected generators) with its heat insulation where it has one,
// else the last vessel solution one size larger; the other kind as the alternative; and every measuring
// option of both solutions.
void waehleAnders(TAusdehnungAuslegung& a) {
    if (a.dsKompressorenVerfuegbar()) {
        bool muss = false;
        bool erlaubnis = false;
        a.setDsTypPumpeAlsStandard(false, muss, erlaubnis);
        a.setDsWahl(false, int(a.dsArrayErgebnis(false).size()) - 1);
        a.setDSAusgewaehlt(true, true);
        a.setDsDorviWaermedaemmung(a.dsIsWaermedaemmungMoeglich());
    } else if (a.magsVerfuegbar()) {
        a.magGefaessGroesseAendern(waehleLetztes(a), true, false);
        a.setDSAusgewaehlt(false, true);
    }
    if (a.magsVerfuegbar() && a.dsAnzahl() > 0)
        a.setErgebnisAlternative(true);
    for (THeizungsanlageMsrOptionen* o : {a.getMsrMAG(), a.getMsrDS()})
        if (o)
            waehleJedeOption(*o);
}

// A project whose final pressures (and the water heater's valve, the pressure boosting's head) an older
// build kept off the rules in force, with a choice made on every part's sizing for the values in force:
// reopened unchanged, nothing asks to be saved; opened as the older build kept it, each part is sized
// anew at once for the values in force, and each choice stands as it was made, also
// in the text report written right after the opening. A station withdrawn from the range since is named
// with each part that showed it, as the project showed it, and with what stands in its place (here the
// proposal); nothing else is named.
// The parts file t with the valves and final pressures of every part that keeps them, the water
// heater's valve (over a rest pressure of 4 bar) and the pressure boosting's head as given: those in force
// ("8", "7.2", "8", "130") or those an older build kept off its rules ("8", "7.5", "7", "1000").
QString mitDruecken(const QString& t, const char* psv, const char* pe, const char* wwVentil,
                    const char* foerderhoehe) {
    const Teile teile(t);
    QList<std::pair<int, QString>> w;
    for (const t_enumProgrammteil teil : VENTILTEILE) {
        w.append({teile.in(teil, "ansprech"), QString::fromLatin1(psv)});
        // Typed: a derived valve would open at the part's proposal for its p0.
        w.append({teile.in(teil, "ansprechManuell"), QStringLiteral("1")});
        w.append({teile.in(teil, "anlagenend"), QString::fromLatin1(pe)});
        // Never typed: no consent keeps a final pressure above the rule's limit.
        if (const int vonHand = teile.in(teil, "anlagenendManuell"); vonHand >= 0)
            w.append({vonHand, QStringLiteral("0")});
    }
    w.append({teile.in(WASSERERWAERMER, "ruhedruck"), QStringLiteral("4")});
    w.append({teile.in(WASSERERWAERMER, "ansprechdruck"), QString::fromLatin1(wwVentil)});
    w.append({teile.in(DRUCKERHOEHUNG, "maxFoerderhoehe"), QString::fromLatin1(foerderhoehe)});
    for (const auto& [e, wert] : w)
        EXPECT_GE(e, 0) << wert.toStdString();
    return mitWerten(t, teile.index, w);
}

TEST_F(Ladeschaden, ChoicesMadeBeforeAValueMovedStandWhereOfferedAndAreNamedWhereNot) {
    ASSERT_NO_FATAL_FAILURE(zweiProjekte(EXT_TEILE));
    const auto werte = [](const QString& t, const char* pe, const char* wwVentil, const char* foerderhoehe) {
        return mitDruecken(t, "8", pe, wwVentil, foerderhoehe);
    };
    // Opened with the values in force, calculated, and chosen on.
    bool geladen = false;
    EXPECT_TRUE(oeffne(werte(text, "7.2", "8", "130"), mrNo, &geladen).isEmpty());
    ASSERT_TRUE(geladen);
    EXPECT_TRUE(aufrufe("information").isEmpty()) << aufrufe("information").join(u'|').toStdString();
    ASSERT_NO_FATAL_FAILURE(berechneAlle());
    QMap<t_enumProgrammteil, QString> wahl;
    QMap<t_enumProgrammteil, QString> gezeigt;
    for (const t_enumProgrammteil t : TEILE)
        if (TAusdehnungAuslegung* a = gezeigteAuslegung(tools, t)) {
            waehleAnders(*a);
            wahl[t] = wahlVon(*a);
            gezeigt[t] = a->gezeigteLoesung();
        }
    for (const t_enumProgrammteil t : VENTILTEILE)
        EXPECT_TRUE(wahl.contains(t)) << int(t);
    ASSERT_TRUE(tools->getHeizungsanlage()->getHeizungAuslegung(-1)->getDSAusgewaehlt());
    const QString station =
        tools->getHeizungsanlage()->getHeizungAuslegung(-1)->dsErgebnisRecord().Bezeichnung;
    const QString stationArtikel = tools->getHeizungsanlage()->getHeizungAuslegung(-1)->dsArtikelNr();
    ASSERT_FALSE(stationArtikel.isEmpty());
    bool erlaubnis = true;
    ASSERT_EQ(tools->saveProject(erlaubnis, false).translation, TEXT_GESPEICHERT);
    QString gespeichert;
    ASSERT_TRUE(TVizuruz::load(datei(EXT_TEILE), true, gespeichert, false));
    // Reopened as saved, every part calculated as its result page does: each choice stands, nothing is
    // told and nothing asks to be saved.
    ASSERT_TRUE(oeffne(mrNo, &geladen).isEmpty());
    ASSERT_TRUE(geladen);
    EXPECT_TRUE(aufrufe("information").isEmpty()) << aufrufe("information").join(u'|').toStdString();
    ASSERT_NO_FATAL_FAILURE(berechneAlle());
    for (auto it = wahl.cbegin(); it != wahl.cend(); ++it)
        EXPECT_EQ(wahlVon(*gezeigteAuslegung(tools, it.key())), it.value()) << int(it.key());
    EXPECT_FALSE(tools->hatUngesicherteAenderungen());

    // As the older build kept it.
    const QString alt = werte(gespeichert, "7.5", "7", "1000");

    for (const bool zurueckgezogen : {false, true}) {
        SCOPED_TRACE(zurueckgezogen ? "station withdrawn" : "as saved");
        const QString ersatzname = QStringLiteral("Zurückgezogen 1");
        QString t = alt;
        if (zurueckgezogen)
            t.replace(station, ersatzname);
        ASSERT_TRUE(oeffne(t, mrNo, &geladen).isEmpty());
        ASSERT_TRUE(geladen);
        const QStringList mitteilung = aufrufe("information");
        ASSERT_EQ(mitteilung.size(), 1);
        const QString& m = mitteilung.first();
        EXPECT_EQ(m.contains(QStringLiteral("nicht mehr angeboten und deshalb ersetzt")), zurueckgezogen)
            << m.toStdString();
        // The heating plant's choice is the one withdrawn.
        if (zurueckgezogen) {
            EXPECT_TRUE(m.contains(QStringLiteral("\r\n- Heizungsanlage: "))) << m.toStdString();
        }
        QMap<t_enumProgrammteil, QString> geoeffnet;
        for (auto it = wahl.cbegin(); it != wahl.cend(); ++it) {
            const t_enumProgrammteil teil = it.key();
            SCOPED_TRACE(programmteilName(teil).translationDescription.toStdString());
            TAusdehnungAuslegung* a = gezeigteAuslegung(tools, teil);
            ASSERT_TRUE(a);
            QString vorher = gezeigt.value(teil);
            if (zurueckgezogen)
                vorher.replace(station, ersatzname);
            const QString zeile = QStringLiteral("\r\n- ") + programmteilName(teil).translationDescription +
                                  QStringLiteral(": ");
            if (zurueckgezogen && gezeigt.value(teil).contains(station)) {
                EXPECT_FALSE(a->gezeigteLoesung().isEmpty());
                EXPECT_TRUE(m.contains(zeile + vorher + QStringLiteral(" → ") + a->gezeigteLoesung() +
                                       QStringLiteral("\r\n")))
                    << m.toStdString();
            } else {
                EXPECT_EQ(wahlVon(*a), it.value());
                EXPECT_FALSE(m.contains(zeile + vorher)) << m.toStdString();
            }
            geoeffnet[teil] = wahlVon(*a);
        }
        // The result pages calculate on entry: what the opening kept or put in its place stays.
        ASSERT_NO_FATAL_FAILURE(berechneAlle());
        for (auto it = geoeffnet.cbegin(); it != geoeffnet.cend(); ++it)
            EXPECT_EQ(wahlVon(*gezeigteAuslegung(tools, it.key())), it.value()) << int(it.key());
        // Each part is sized for the values in force already.
        for (const t_enumProgrammteil v : VENTILTEILE)
            EXPECT_NEAR(gezeigteAuslegung(tools, v)->getAnlagenend(), 7.2, 1e-9) << int(v);
        t_AusdruckOptionen o;
        o.nummer = NUMMER;
        const QString bericht = TQuiranTextausgabe(tools, 72, 8, HEIZUNGSANLAGE, o).text();
        if (!zurueckgezogen) {
            EXPECT_TRUE(bericht.contains(stationArtikel)) << bericht.toStdString();
        }
        EXPECT_FALSE(bericht.contains(ersatzname)) << bericht.toStdString();
    }
}

// The smallest vessel of the catalogue chain of artikel, once: a choice too small for any sizing.
t_MAG kleinstesGefaess(TQuiranTools* tools, QString artikel) {
    TQuiranDatabaseAccess* db = tools->getDBAccess();
    t_MAG m = db->magLadeArtikel(artikel, 0.0, 0.0, 1e9, 1e9, 0.0);
    for (int i = 0; i < 100 && !m.Vorgaenger.trimmed().isEmpty(); ++i) {
        const t_MAG kleiner = db->magLadeArtikel(m.Vorgaenger.trimmed(), 0.0, 0.0, 1e9, 1e9, 0.0);
        if (kleiner.Artikel_Nr.isEmpty())
            break;
        m = kleiner;
    }
    m.Anzahl = 1;
    return m;
}

// A vessel solution, or a station, whose vessels held for the values an older build kept but no longer
// hold for those in force, with the make-up unit without water meter: opened, each part shows the same
// vessel kind in the count of that vessel that holds, or the same station model with the vessels its
// sizing gives, rather than its proposal, and names the change; the make-up unit stays the one without
// water meter, also in the documents.
TEST_F(Ladeschaden, AChoiceThatNoLongerHoldsKeepsItsKindAndItsOptions) {
    ASSERT_NO_FATAL_FAILURE(zweiProjekte(EXT_TEILE));
    bool geladen = false;
    ASSERT_TRUE(oeffne(mitDruecken(text, "8", "7.2", "8", "130"), mrNo, &geladen).isEmpty());
    ASSERT_TRUE(geladen);
    // Plants that need more than the smallest vessel of each kind once the valve comes down.
    tools->getHeizungsanlage()->getSystem()->setSonstigerInhalt(3000.0);
    dynamic_cast<TSchnellauslegungBerechnung*>(tools->getProgrammteil(SCHNELLAUSLEGUNG))
        ->getSonstigerInput()
        ->setAnlageninhalt(3000.0);
    tools->getSystemkreis()->getWasserinhalte()->setGesamtinhalt(10000.0);
    erdwaermequelleDesProjekts(tools)->getSystem()->setSonstigerInhalt(10000.0);
    ASSERT_NO_FATAL_FAILURE(berechneAlle());
    const QString gross = tools->createXML();
    for (const bool station : {false, true}) {
        SCOPED_TRACE(station ? "station" : "vessels");
        QMap<t_enumProgrammteil, QString> gezeigt;
        QMap<t_enumProgrammteil, QString> modell;
        QMap<t_enumProgrammteil, QString> nachspeisung;
        for (const t_enumProgrammteil t : TEILE) {
            TAusdehnungAuslegung* a = gezeigteAuslegung(tools, t);
            if (!a || (station ? a->dsAnzahl() == 0 : !a->magsVerfuegbar()))
                continue;
            if (station) {
                a->setDSAusgewaehlt(true, true);
                const bool pumpe = a->getDsTypPumpeAlsStandard();
                const int nr = a->getDsWahl(pumpe);
                if (a->dsArrayErgebnis(pumpe).at(nr).bsv.Anzahl == 0)
                    continue;
                // The basic vessel as small as the station takes it, and no follow-up vessels.
                for (int i = 0; i < 20 && !a->dsGefaessGroesseAendern(pumpe, nr, false, false).haveToShow;
                     ++i) {
                }
                t_DS& s = a->dsArrayErgebnis(pumpe)[nr];
                s.bsv.Anzahl = 1;
                s.bs.Anzahl = 0;
                modell[t] = s.Bezeichnung;
            } else {
                // The vessel kind whose catalogue chain goes down furthest, at its smallest.
                t_MAGArray& mags = a->magArrayErgebnis();
                int nr = 0;
                t_MAG klein = kleinstesGefaess(tools, mags.at(0).Artikel_Nr);
                for (int i = 1; i < mags.size(); ++i)
                    if (const t_MAG k = kleinstesGefaess(tools, mags.at(i).Artikel_Nr);
                        k.Volumen < klein.Volumen) {
                        nr = i;
                        klein = k;
                    }
                a->setMagWahl(nr);
                a->setDSAusgewaehlt(false, true);
                mags[nr] = klein;
                modell[t] = klein.Artikel_Nr;
            }
            if (THeizungsanlageMsrOptionen* o = gezeigteOptionen(*a);
                o && o->isWasserzaehlerEnabled(MSR_WASSERZAEHLER_OHNE)) {
                o->setWasserzaehler(MSR_WASSERZAEHLER_OHNE);
                o->changeSettings();
                const t_Zubehoer z = station ? a->dsErgebnisRecord().zubehoer : a->getMagZubehoer();
                nachspeisung[t] = z.NachspeisungNauvrel.ArtikelNr.isEmpty() ? z.Nachspeisung.ArtikelNr
                                                                            : z.NachspeisungNauvrel.ArtikelNr;
            }
            gezeigt[t] = a->gezeigteLoesung();
        }
        ASSERT_TRUE(gezeigt.contains(HEIZUNGSANLAGE));
        ASSERT_TRUE(nachspeisung.contains(HEIZUNGSANLAGE));
        bool erlaubnis = true;
        ASSERT_EQ(tools->saveProject(erlaubnis, false).translation, TEXT_GESPEICHERT);
        QString gespeichert;
        ASSERT_TRUE(TVizuruz::load(datei(EXT_TEILE), true, gespeichert, false));

        // Under a valve of 2.5 bar the final pressure of 2.4 bar comes down to 2.25 bar (or the valve comes
        // up to what p0 asks for), and the plants need several times the vessel volume; a station, which
        // holds its pressure itself, needs more for a plant grown since its sizing.
        QString alt = mitDruecken(gespeichert, "2.5", "2.4", "7", "1000");
        if (station) {
            const Teile teile(alt);
            alt = mitWerten(alt, teile.index,
                            {{teile.in(HEIZUNGSANLAGE, "sonstigerInhalt"), QStringLiteral("10000")},
                             {teile.in(SCHNELLAUSLEGUNG, "anlageninhalt"), QStringLiteral("10000")},
                             {teile.in(KALTWASSERNETZ, "rohrnetz"), QStringLiteral("30000")}});
        }
        ASSERT_TRUE(oeffne(alt, mrNo, &geladen).isEmpty());
        ASSERT_TRUE(geladen);
        const QStringList mitteilung = aufrufe("information");
        ASSERT_EQ(mitteilung.size(), 1);
        const QString& m = mitteilung.first();
        t_AusdruckOptionen o;
        o.nummer = NUMMER;
        for (auto it = gezeigt.cbegin(); it != gezeigt.cend(); ++it) {
            const t_enumProgrammteil teil = it.key();
            SCOPED_TRACE(programmteilName(teil).translationDescription.toStdString());
            TAusdehnungAuslegung* a = gezeigteAuslegung(tools, teil);
            ASSERT_TRUE(a);
            EXPECT_EQ(a->getDSAusgewaehlt(), station);
            if (station) {
                EXPECT_EQ(a->dsErgebnisRecord().Bezeichnung, modell.value(teil));
            } else {
                EXPECT_EQ(a->magErgebnisRecord().Artikel_Nr, modell.value(teil));
                EXPECT_GT(a->magErgebnisRecord().Anzahl, 1);
            }
            EXPECT_TRUE(m.contains(QStringLiteral("\r\n- ") + programmteilName(teil).translationDescription +
                                   QStringLiteral(": ") + it.value() + QStringLiteral(" → ") +
                                   a->gezeigteLoesung() + QStringLiteral("\r\n")))
                << m.toStdString();
            if (nachspeisung.contains(teil)) {
                EXPECT_EQ(gezeigteOptionen(*a)->getWasserzaehler(false), MSR_WASSERZAEHLER_OHNE);
                // The quick sizing writes no documents.
                const QString bericht = TQuiranTextausgabe(tools, 72, 8, teil, o).text();
                if (teil != SCHNELLAUSLEGUNG) {
                    EXPECT_TRUE(bericht.contains(nachspeisung.value(teil))) << bericht.toStdString();
                }
            }
        }
        EXPECT_FALSE(m.contains(QStringLiteral("MSR"))) << m.toStdString();
        // Back to the values in force for the other kind.
        ASSERT_TRUE(oeffne(gross, mrNo, &geladen).isEmpty());
        ASSERT_NO_FATAL_FAILURE(berechneAlle());
    }
}

// A solution chosen with the make-up unit without water meter whose kind the opening no longer offers (its
// model withdrawn from the range since) gives way to a solution of the other kind: a station to vessels,
// vessels to a station. The replacement is named, and the make-up unit without water meter goes with it,
// also in the text report; options it does not offer are named.
TEST_F(Ladeschaden, TheOptionsOfASolutionGoWithAReplacementOfTheOtherKind) {
    ASSERT_NO_FATAL_FAILURE(zweiProjekte(EXT_TEILE));
    const QString zurueckgezogen = QStringLiteral("Zurückgezogen 1");
    const struct {
        const char* fall;
        bool station;
        double inhalt; // the heating plant's content, at which the other kind is the proposal
    } faelle[] = {
        {"a station gives way to vessels", true, 3000.0},
        {"vessels give way to a station", false, 60000.0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        bool geladen = false;
        ASSERT_TRUE(oeffne(mitDruecken(text, "8", "7.2", "8", "130"), mrNo, &geladen).isEmpty());
        ASSERT_TRUE(geladen);
        tools->getHeizungsanlage()->getSystem()->setSonstigerInhalt(f.inhalt);
        ASSERT_NO_FATAL_FAILURE(berechneAlle());
        TAusdehnungAuslegung* a = gezeigteAuslegung(tools, HEIZUNGSANLAGE);
        ASSERT_TRUE(a);
        // The proposal is of the kind that takes the place of the one chosen now.
        ASSERT_EQ(a->getDSAusgewaehlt(), !f.station);
        ASSERT_TRUE(f.station ? a->dsAnzahl() > 0 : a->magsVerfuegbar());
        a->setDSAusgewaehlt(f.station, true);
        const QString modell = f.station ? a->dsErgebnisRecord().Bezeichnung : a->magErgebnisRecord().MAG_Art;
        const QString gezeigt = a->gezeigteLoesung();
        THeizungsanlageMsrOptionen* o = gezeigteOptionen(*a);
        ASSERT_TRUE(o && o->isWasserzaehlerEnabled(MSR_WASSERZAEHLER_OHNE));
        const QString mit =
            (f.station ? a->dsErgebnisRecord().zubehoer : a->getMagZubehoer()).NachspeisungNauvrel.ArtikelNr;
        o->setWasserzaehler(MSR_WASSERZAEHLER_OHNE);
        o->changeSettings();
        const QString ohne =
            (f.station ? a->dsErgebnisRecord().zubehoer : a->getMagZubehoer()).NachspeisungNauvrel.ArtikelNr;
        ASSERT_FALSE(ohne.isEmpty());
        ASSERT_NE(ohne, mit);
        bool erlaubnis = true;
        ASSERT_EQ(tools->saveProject(erlaubnis, false).translation, TEXT_GESPEICHERT);
        QString gespeichert;
        ASSERT_TRUE(TVizuruz::load(datei(EXT_TEILE), true, gespeichert, false));

        // Opened with a value to move, its model withdrawn.
        QString alt = mitDruecken(gespeichert, "8", "7.5", "7", "1000");
        alt.replace(QStringLiteral(">") + modell + QStringLiteral("<"),
                    QStringLiteral(">") + zurueckgezogen + QStringLiteral("<"));
        ASSERT_TRUE(oeffne(alt, mrNo, &geladen).isEmpty());
        ASSERT_TRUE(geladen);
        const QStringList mitteilung = aufrufe("information");
        ASSERT_EQ(mitteilung.size(), 1);
        a = gezeigteAuslegung(tools, HEIZUNGSANLAGE);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->getDSAusgewaehlt(), !f.station);
        // A station is named by its model as stored, a vessel by its article, which the catalogue still has.
        const QString vorher = f.station ? QString(gezeigt).replace(modell, zurueckgezogen) : gezeigt;
        EXPECT_TRUE(mitteilung.first().contains(QStringLiteral("\r\n- Heizungsanlage: ") + vorher +
                                                QStringLiteral(" → ") + a->gezeigteLoesung()))
            << mitteilung.first().toStdString();
        EXPECT_EQ(gezeigteOptionen(*a)->getWasserzaehler(false), MSR_WASSERZAEHLER_OHNE);
        const t_Zubehoer z = a->getDSAusgewaehlt() ? a->dsErgebnisRecord().zubehoer : a->getMagZubehoer();
        EXPECT_EQ(z.NachspeisungNauvrel.ArtikelNr, ohne);
        t_AusdruckOptionen optionen;
        optionen.nummer = NUMMER;
        const QString bericht = TQuiranTextausgabe(tools, 72, 8, HEIZUNGSANLAGE, optionen).text();
        EXPECT_TRUE(bericht.contains(ohne)) << bericht.toStdString();
        EXPECT_FALSE(bericht.contains(mit)) << bericht.toStdString();
    }
}

// A heat exchanger taken from the complete list, saved, and opened with a moved input value: the part
// calculates at once, and the unit stays chosen where the calculation still offers it; a stored unit no
// calculation offers any more is named in the information of the opening with the unit in its place, and
// not once more on the result page.
TEST_F(Ladeschaden, AChosenHeatExchangerStaysOrIsNamedWhenAnInputMovedOnOpening) {
    ASSERT_NO_FATAL_FAILURE(zweiProjekte(EXT_TEILE));
    TWaermeuebertragerBerechnung* m = tools->getWaermeuebertrager();
    ASSERT_TRUE(m && m->isErgebnisVorhanden());
    QStringList eigene;
    for (const t_WaermeuebertragerQuiranProdukt& p : m->getErgebnisQuiranList())
        eigene << p.produkt.ArtNr;
    TWtGesamtliste* g = m->getGesamtliste();
    QString gewaehlt;
    const TArrWtGesLine zeilen = g->ProductList();
    for (int i = 0; i < zeilen.size() && gewaehlt.isEmpty(); ++i) {
        if (zeilen.at(i).Checked || eigene.contains(zeilen.at(i).ArtNr))
            continue;
        TBoolArray haken = g->CheckedArray();
        g->updateEnabledProducts(haken, i);
        gewaehlt = g->UebernommenArtNr();
    }
    m->closeGesamtliste();
    ASSERT_FALSE(gewaehlt.isEmpty());
    bool erlaubnis = true;
    ASSERT_EQ(tools->saveProject(erlaubnis, false).translation, TEXT_GESPEICHERT);
    QString gespeichert;
    ASSERT_TRUE(TVizuruz::load(datei(EXT_TEILE), true, gespeichert, false));
    const Teile teile(gespeichert);
    const int parallel = teile.in(WAERMEUEBERTRAGER, "parallel");
    const int artikel = teile.in(WAERMEUEBERTRAGER, "gewaehltArtNr");
    ASSERT_GE(parallel, 0);
    ASSERT_GE(artikel, 0);
    ASSERT_EQ(teile.index.inhalt(parallel), u"1");
    ASSERT_EQ(teile.index.inhalt(artikel), gewaehlt);

    const QString zurueckgezogen = QStringLiteral("WT-ZURUECKGEZOGEN");
    for (const bool angeboten : {true, false}) {
        SCOPED_TRACE(angeboten ? "still offered" : "withdrawn");
        // No unit works without a unit in parallel: the stored 0 becomes 1.
        QList<std::pair<int, QString>> werte{{parallel, QStringLiteral("0")}};
        if (!angeboten)
            werte.append({artikel, zurueckgezogen});
        bool geladen = false;
        ASSERT_TRUE(oeffne(mitWerten(gespeichert, teile.index, werte), mrNo, &geladen).isEmpty());
        ASSERT_TRUE(geladen);
        const QStringList mitteilung = aufrufe("information");
        ASSERT_EQ(mitteilung.size(), 1);
        const QString& text = mitteilung.first();
        EXPECT_TRUE(text.contains(QStringLiteral("\r\n- Wärmeübertrager, Eingabe: "))) << text.toStdString();
        TWaermeuebertragerBerechnung* n = tools->getWaermeuebertrager();
        ASSERT_TRUE(n);
        // Calculated at the opening already.
        ASSERT_TRUE(n->isErgebnisVorhanden());
        const t_QuiranWtProdukt jetzt = n->getErgebnisQuiranProdukt(n->getIndexGewaehlt(true)).produkt;
        if (angeboten) {
            EXPECT_EQ(jetzt.ArtNr, gewaehlt);
            EXPECT_TRUE(text.contains(QStringLiteral("was Sie dort gewählt hatten, bleibt erhalten")))
                << text.toStdString();
        } else {
            EXPECT_NE(jetzt.ArtNr, gewaehlt);
            EXPECT_TRUE(text.contains(QStringLiteral("nicht mehr angeboten und deshalb ersetzt wurde:\r\n- "
                                                     "Wärmeübertrager: ") +
                                      zurueckgezogen + QStringLiteral(" → ") + jetzt.BezeichnungQuiran))
                << text.toStdString();
        }
        EXPECT_TRUE(n->nimmErsatzhinweis().isEmpty());
        EXPECT_EQ(n->berechneAusgabedaten(false).artikelNr, jetzt.ArtNr);
    }
}

// A chosen exchanger plate the engine no longer lists is named in the information of the opening, with
// what stands in its place, though no value moved; a plate still listed stays chosen without a word, and
// the stored file keeps its plates until the project is saved. Opened twice, the second opening tells the
// same.
TEST_F(Ladeschaden, AChosenPlateTheEngineNoLongerListsIsNamedOnOpening) {
    ASSERT_NO_FATAL_FAILURE(zweiProjekte(EXT_TEILE));
    const Teile teile(text);
    const int platte1 = teile.in(WAERMEUEBERTRAGER, "plate1ID");
    const int platte2 = teile.in(WAERMEUEBERTRAGER, "plate2ID");
    ASSERT_GE(platte1, 0);
    ASSERT_GE(platte2, 0);
    struct Fall {
        const char* name;
        const char* eins;
        const char* zwei;
        QString zeile;
    };
    const Fall faelle[] = {
        {"both listed", "2", "3", {}},
        {"plate 2 gone", "2", "31",
         QStringLiteral(
             "\r\n- Wärmeübertrager: Platte 2 Nr. 31 → keine Vorgabe, die Berechnung wählt die Platte")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString gespeichert = mitWerten(
            text, teile.index, {{platte1, QLatin1String(f.eins)}, {platte2, QLatin1String(f.zwei)}});
        for (int mal = 0; mal < 2; ++mal) {
            bool geladen = false;
            ASSERT_TRUE(oeffne(gespeichert, mrNo, &geladen).isEmpty());
            ASSERT_TRUE(geladen);
            const QStringList mitteilung = aufrufe("information");
            TWaermeuebertragerBerechnung* n = tools->getWaermeuebertrager();
            ASSERT_TRUE(n);
            EXPECT_EQ(n->getPlatten()->getSelectedIndexPlate1(), 2);
            if (f.zeile.isEmpty()) {
                EXPECT_TRUE(mitteilung.isEmpty()) << mitteilung.join(u'|').toStdString();
                EXPECT_EQ(n->getPlatten()->getSelectedIndexPlate2(), 3);
            } else {
                ASSERT_EQ(mitteilung.size(), 1);
                const QString& m = mitteilung.first();
                EXPECT_TRUE(
                    m.startsWith(QStringLiteral("Das Projekt ") + NUMMER +
                                 QStringLiteral(" wurde vollständig gelesen. Was Sie gewählt hatten, "
                                                "wird nicht mehr angeboten und wurde deshalb ersetzt:") +
                                 f.zeile + QStringLiteral("\r\n\r\n")))
                    << m.toStdString();
                EXPECT_FALSE(m.contains(QStringLiteral("Platte 1"))) << m.toStdString();
                EXPECT_EQ(n->getPlatten()->getSelectedIndexPlate2(), 0);
                // Told at the opening, not once more on the result page.
                ASSERT_NO_FATAL_FAILURE(berechneAlle());
                EXPECT_TRUE(n->nimmErsatzhinweis().isEmpty());
            }
            // The file still holds the plate as stored: closing offers to save only where one went.
            EXPECT_EQ(tools->hatUngesicherteAenderungen(), !f.zeile.isEmpty()) << mal;
            QString gelesen;
            ASSERT_TRUE(TVizuruz::load(datei(EXT_TEILE), true, gelesen, false));
            EXPECT_TRUE(gelesen.contains(QStringLiteral("<plate2ID>") + QLatin1String(f.zwei) +
                                         QStringLiteral("</plate2ID>")));
        }
    }
}

// Where the opening also lost something, the one question says both, each in its own words: what was
// not read, with the damaged file kept as its copy, and what was read but moved.
TEST_F(Ladeschaden, LossesAndMovedValuesAreToldInOneQuestion) {
    ASSERT_NO_FATAL_FAILURE(zweiProjekte(EXT_TEILE));
    const Teile teile(alterStand(text));
    const int liste = teile.in(HEIZUNGSANLAGE, "erzeugerListe");
    ASSERT_GE(liste, 0);
    const QString damaged = mitNamensfehler(teile.index.text(), teile.index.element(liste).name - 1);
    for (const int antwort : {mrNo, mrYes}) {
        SCOPED_TRACE(antwort);
        bool geladen = false;
        const QStringList frage = oeffne(damaged, antwort, &geladen);
        EXPECT_TRUE(aufrufe("information").isEmpty());
        ASSERT_EQ(frage.size(), 1);
        const QString& f = frage.first();
        EXPECT_TRUE(f.startsWith(TEXT_UNVOLLSTAENDIG)) << f.toStdString();
        const qsizetype angepasst = f.indexOf(TEXT_AUCH_ANGEPASST);
        ASSERT_GT(angepasst, 0) << f.toStdString();
        // The loss is named before the moved values, and no moved value among the losses.
        EXPECT_LT(f.indexOf(QStringLiteral("\r\n- Heizungsanlage: ")), angepasst) << f.toStdString();
        for (const t_AlterStand& a : ALTER_STAND)
            EXPECT_GT(f.indexOf(QString::fromUtf8(a.genannt)), angepasst) << f.toStdString();
        EXPECT_TRUE(f.contains(QFileInfo(datei(EXT_TEILE)).fileName() + QStringLiteral(".beschaedigt")))
            << f.toStdString();
        EXPECT_EQ(geladen, antwort == mrYes);
    }
}

// A damaged opening tag of a field of the header costs that field: the question names it and keeps the
// header file as its copy.
TEST_F(Ladeschaden, ADamagedHeaderFieldIsNamed) {
    ASSERT_NO_FATAL_FAILURE(zweiProjekte(EXT_PROJEKT));
    const TVizuruzIndex index(text);
    const int kopf = index.nachfahre(TVizuruzIndex::WURZEL, XmlProjekt::projektverwaltung);
    ASSERT_GE(kopf, 0);
    for (const QLatin1String feld : {XmlProjekt::nummer, XmlProjekt::name, XmlProjekt::datum,
                                     XmlProjekt::beschreibung, XmlProjekt::bearbeiter, XmlProjekt::adresse}) {
        const int e = index.kind(kopf, feld);
        ASSERT_GE(e, 0) << feld.data();
        Schaden s{QString(feld), namensfehler(text, index.element(e).name - 1)};
        s.genannt =
            QStringLiteral("- Projekt: ") + TQuiranProjekt::feldName(QString(feld)).translationDescription;
        pruefe(s, EXT_PROJEKT);
        if (testing::Test::HasFatalFailure())
            return;
    }
}

} // namespace

// A safety valve typed beyond its limit is set to the limit, and the pressures proposed from it (pe,
// then the make-up pressure pe + 1.5 bar) stay within theirs: the project saved with it opens without a
// word.
TEST_F(Ladeschaden, APressureTypedBeyondItsLimitReopensQuietly) {
    ASSERT_NO_FATAL_FAILURE(zweiProjekte(EXT_TEILE));
    ASSERT_TRUE(tools->ladeProjekt(NUMMER, QString()));
    TAusdehnungDruecke* d = tools->getHeizungsanlage()->getDruecke();
    d->setAnsprech(99.0, false);
    const double psv = d->getAnsprech();
    bool erlaubnis = true;
    ASSERT_EQ(tools->saveProject(erlaubnis, false).translation, TEXT_GESPEICHERT);
    bool geladen = false;
    const QStringList frage = oeffne(mrNo, &geladen);
    EXPECT_TRUE(geladen);
    EXPECT_TRUE(frage.isEmpty()) << frage.join(u'|').toStdString();
    EXPECT_EQ(tools->getHeizungsanlage()->getDruecke()->getAnsprech(), psv);
    EXPECT_FALSE(tools->getHeizungsanlage()->getDruecke()->isManualNachspeise());
}
