#include "AusdehnungBerechnungTestSupport.h"

#include "foundation/QuiranProgrammteil.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranProjektordner.h"
#include "foundation/Vizuruz_Converter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

const QString TEXT_GESPEICHERT = QStringLiteral("Das Projekt wurde erfolgreich gespeichert.");
const QString TEXT_UNVOLLSTAENDIG =
    QStringLiteral("Das Projekt Schaden konnte nicht vollständig gelesen werden. Nicht gelesen wurde:");
const QString KOPIE = QStringLiteral("Schaden.adg.beschaedigt");

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void lege(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << pfad.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The stretch of a list's content in the decoded parts file: from after its first opening tag up to
// its closing tag.
struct Liste {
    qsizetype von = -1;
    qsizetype bis = -1;
};

Liste findeListe(const QString& xml, const QString& tag) {
    const QString auf = QLatin1Char('<') + tag + QLatin1Char('>');
    const qsizetype a = xml.indexOf(auf);
    if (a < 0)
        return {};
    const qsizetype z = xml.indexOf(QStringLiteral("</") + tag + QLatin1Char('>'), a);
    return {a + auf.size(), z};
}

// 4 KB in the file are 2048 characters; a short list loses its middle half instead, so that the
// damage stays inside it.
qsizetype blocklaenge(const Liste& l) {
    return std::min<qsizetype>(2048, (l.bis - l.von) / 2);
}

// The characters of xml from start up to ende zeroed.
QString genullt(QString xml, qsizetype start, qsizetype ende) {
    for (qsizetype i = start; i < ende; ++i)
        xml[i] = QChar(u'\0');
    return xml;
}

// A damage to the list of tag in the decoded parts file.
struct Schaden {
    const char* name;
    std::function<QString(QString xml, const Liste& l, const QString& tag)> schaedige;
    QString an(const QString& xml, const QString& tag) const {
        return schaedige(xml, findeListe(xml, tag), tag);
    }
};

const Schaden SCHAEDEN[] = {
    {"4 KB zeroed in the middle",
     [](QString xml, const Liste& l, const QString&) {
         const qsizetype n = blocklaenge(l);
         const qsizetype start = (l.von + l.bis - n) / 2;
         return genullt(xml, start, start + n);
     }},
    {"4 KB zeroed at a quarter",
     [](QString xml, const Liste& l, const QString&) {
         const qsizetype start = l.von + (l.bis - l.von) / 4;
         return genullt(xml, start, std::min(start + blocklaenge(l), l.bis));
     }},
    {"4 KB cut out of the middle",
     [](QString xml, const Liste& l, const QString&) {
         const qsizetype n = blocklaenge(l);
         return xml.remove((l.von + l.bis - n) / 2, n);
     }},
    {"4 KB cut out at three quarters",
     [](QString xml, const Liste& l, const QString&) {
         const qsizetype n = std::min(blocklaenge(l), l.bis - (l.von + 3 * (l.bis - l.von) / 4));
         return xml.remove(l.von + 3 * (l.bis - l.von) / 4 - n / 2, n);
     }},
    {"a bit flipped in a tag in the middle",
     [](QString xml, const Liste& l, const QString&) {
         const qsizetype lt = xml.indexOf(QLatin1Char('<'), (l.von + l.bis) / 2);
         // The first letter of the tag's name, past the slash of a closing tag.
         const qsizetype p = xml.at(lt + 1) == QLatin1Char('/') ? lt + 2 : lt + 1;
         xml[p] = QChar(char16_t(xml.at(p).unicode() ^ 0x01));
         return xml;
     }},
    {"the list element unclosed",
     [](QString xml, const Liste& l, const QString& tag) { return xml.remove(l.bis, tag.size() + 3); }},
    {"the list interleaved with the next element",
     [](QString xml, const Liste& l, const QString& tag) {
         const QString zu = QStringLiteral("</") + tag + QLatin1Char('>');
         xml.remove(l.bis, zu.size());
         const qsizetype naechstes = xml.indexOf(QLatin1Char('>'), l.bis) + 1;
         return xml.insert(naechstes, zu);
     }},
};

struct Betroffen {
    const char* tag;
    const char* liste; // as the question names it
};

const Betroffen LISTEN[] = {
    {"auslegungsListe", "Heizungsanlage: gespeicherte Auslegungen"},
    {"erzeugerListe", "Heizungsanlage: Wärmeerzeuger"},
    {"verbraucherListe", "Heizungsanlage: Verbraucher"},
};

// Projects of a calculated heating plant, saved and opened through the program's own files.
class BeschaedigtesProjekt : public BerechnungDbTest {
protected:
    BeschaedigtesProjekt() {
        TQuiranFabriken f;
        f.database = [](TQuiranTools* t) { return std::make_unique<TQuiranDatabaseAccess>(t); };
        f.programmteile[HEIZUNGSANLAGE] = [](TQuiranTools* t, bool starteAnwendung, const QString& xml) {
            return std::make_unique<TAusdehnungBerechnung>(t, starteAnwendung, xml);
        };
        setQuiranFabriken(std::move(f));
    }
    void SetUp() override {
        BerechnungDbTest::SetUp();
        tools->beendeStartVorgang();
    }

    // A 500 kW plant of three individually protected generators, consumers with underfloor-heating
    // circuits, and a stored sizing for the plant and one for each generator.
    void projekt(const QString& nummer, int leistung = 300) {
        tools->neuesProjekt();
        tools->getProjektverwaltung()->setProjektnummer(nummer);
        TAnlagenVorlage vorlage;
        vorlage.erzeugerLeistung = leistung;
        auto* m = anlage(vorlage);
        auto* erzeuger = m->getErzeuger();
        erzeuger->addErzeugerElement(2, 120, -1, 0);
        erzeuger->addErzeugerElement(2, 80, -1, 0);
        erzeuger->setEinzelabsicherung(true);
        t_arrAusdehnungHeizflaechenFBH kreise{};
        kreise[0] = {14, 0.15, 100};
        kreise[2] = {20, 0.2, 12.5};
        m->getSystem()->addSystemElementLeist(5, 60, kreise, -1);
        m->getSystem()->addSystemElementLeist(3, 40, {}, -1);
        m->berechneLoesung(false, false);
        ASSERT_NE(m->getHeizungAuslegung(2), nullptr);
        bool erlaubnis = true;
        ASSERT_EQ(tools->saveProject(erlaubnis, false).translation, TEXT_GESPEICHERT);
    }
    QString ordner(const QString& nummer) const { return tools->getPathToSaveFolder() + nummer + u'/'; }
    QString teiledatei() const { return ordner(QStringLiteral("Schaden")) + QStringLiteral("Schaden.adg"); }
    QStringList warnungen() const { return umgebung.dialoge->texte("warnung"); }
    QStringList fehler() const { return umgebung.dialoge->texte("fehler"); }
};

// Every damage to a list of a saved project either opens with a question that names the part and the
// list that could not be read, or opens whole. A declined question keeps the open project; the
// damaged file is kept as its copy, which survives the next save and the recovery of listing and
// loading.
TEST_F(BeschaedigtesProjekt, EveryDamagedListIsNamedAndTheDamagedFileSurvivesTheNextSave) {
    projekt(QStringLiteral("Schaden"));
    const QString ganz = tools->createXML();
    const QByteArray gut = lies(teiledatei());
    QString entschluesselt;
    ASSERT_TRUE(TVizuruz::load(teiledatei(), true, entschluesselt, false));
    for (const Betroffen& b : LISTEN)
        ASSERT_GT(findeListe(entschluesselt, QLatin1String(b.tag)).bis, 0) << b.tag;
    projekt(QStringLiteral("Offen"), 250);
    const QString offen = tools->createXML();
    ASSERT_FALSE(offen == ganz);

    for (const Betroffen& b : LISTEN) {
        for (const Schaden& s : SCHAEDEN) {
            SCOPED_TRACE(std::string(b.tag) + ": " + s.name);
            const QString beschaedigt = s.an(entschluesselt, QLatin1String(b.tag));
            ASSERT_FALSE(beschaedigt == entschluesselt);
            bool schreibfehler = true;
            TVizuruz::saveFile(beschaedigt, schreibfehler, teiledatei(), true, false);
            ASSERT_FALSE(schreibfehler);
            const QByteArray kaputt = lies(teiledatei());

            // Declined: the open project stays, and nothing is shown as a load error on top.
            umgebung.dialoge->aufrufe.clear();
            umgebung.dialoge->antworten({mrNo});
            const bool geladen = tools->ladeProjekt(QStringLiteral("Schaden"), QString());
            const QStringList frage = warnungen();
            if (frage.isEmpty()) {
                // Nothing was lost: the project opened whole.
                EXPECT_TRUE(geladen);
                EXPECT_TRUE(tools->createXML() == ganz);
                EXPECT_FALSE(QFileInfo::exists(ordner(QStringLiteral("Schaden")) + KOPIE));
                ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("Offen"), QString()));
                lege(teiledatei(), gut);
                continue;
            }
            ASSERT_EQ(frage.size(), 1);
            EXPECT_TRUE(frage.first().startsWith(TEXT_UNVOLLSTAENDIG)) << frage.first().toStdString();
            EXPECT_TRUE(frage.first().contains(QString::fromUtf8(b.liste))) << frage.first().toStdString();
            EXPECT_TRUE(frage.first().contains(KOPIE)) << frage.first().toStdString();
            EXPECT_FALSE(geladen);
            EXPECT_TRUE(fehler().isEmpty()) << fehler().join(u'|').toStdString();
            EXPECT_EQ(tools->getProjektverwaltung()->getProjektnummer(), QStringLiteral("Offen"));
            EXPECT_TRUE(tools->createXML() == offen);
            EXPECT_TRUE(lies(ordner(QStringLiteral("Schaden")) + KOPIE) == kaputt);

            // Accepted: what was read is open, and its save leaves the copy of the damaged file.
            umgebung.dialoge->aufrufe.clear();
            umgebung.dialoge->antworten({mrYes});
            ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("Schaden"), QString()));
            EXPECT_EQ(warnungen().size(), 1);
            EXPECT_FALSE(tools->createXML() == ganz);
            bool erlaubnis = false;
            EXPECT_EQ(tools->saveProject(erlaubnis, false).translation, TEXT_GESPEICHERT);
            EXPECT_FALSE(lies(teiledatei()) == kaputt);
            stelleProjektordnerWieder(ordner(QStringLiteral("Schaden")));
            int gelistet = 0;
            for (const auto& p : tools->listProjekte(QString()))
                gelistet += p->getProjektnummer() == QLatin1String("Schaden");
            EXPECT_EQ(gelistet, 1);
            EXPECT_TRUE(lies(ordner(QStringLiteral("Schaden")) + KOPIE) == kaputt);
            // The saved project is sound again: it opens without a question.
            umgebung.dialoge->aufrufe.clear();
            ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("Schaden"), QString()));
            EXPECT_TRUE(warnungen().isEmpty());

            ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("Offen"), QString()));
            QFile::remove(ordner(QStringLiteral("Schaden")) + KOPIE);
            lege(teiledatei(), gut);
        }
    }
    // The sound project opens whole, without a question and without a copy.
    umgebung.dialoge->aufrufe.clear();
    ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("Schaden"), QString()));
    EXPECT_TRUE(warnungen().isEmpty());
    EXPECT_TRUE(tools->createXML() == ganz);
    // Beside its files stands only the mark of the project open in this program.
    EXPECT_EQ(QDir(ordner(QStringLiteral("Schaden"))).entryList(QDir::Files | QDir::Hidden),
              QStringList({PROJEKT_OFFEN_DATEI, QStringLiteral("Schaden.adg"), QStringLiteral("Schaden.proj"),
                           QStringLiteral("Schaden.quiran")}));
}

// A part whose element never closes is named as lost whole, not taken for a part never made.
TEST_F(BeschaedigtesProjekt, APartWhoseElementNeverClosesIsNamed) {
    projekt(QStringLiteral("Schaden"));
    QString entschluesselt;
    ASSERT_TRUE(TVizuruz::load(teiledatei(), true, entschluesselt, false));
    bool schreibfehler = true;
    TVizuruz::saveFile(entschluesselt.remove(QStringLiteral("</heizungsanlage>")), schreibfehler,
                       teiledatei(), true, false);
    ASSERT_FALSE(schreibfehler);
    projekt(QStringLiteral("Offen"), 250);
    const QString offen = tools->createXML();
    umgebung.dialoge->antworten({mrNo});
    EXPECT_FALSE(tools->ladeProjekt(QStringLiteral("Schaden"), QString()));
    ASSERT_EQ(warnungen().size(), 1);
    EXPECT_TRUE(warnungen().first().contains(QStringLiteral("Heizungsanlage: alle Eingaben und Ergebnisse")))
        << warnungen().first().toStdString();
    EXPECT_TRUE(tools->createXML() == offen);
    EXPECT_TRUE(QFileInfo::exists(ordner(QStringLiteral("Schaden")) + KOPIE));
}

// A second, different damage keeps the copy of the first and gets one of its own.
TEST_F(BeschaedigtesProjekt, AnEarlierCopyIsNeverOverwritten) {
    projekt(QStringLiteral("Schaden"));
    QString entschluesselt;
    ASSERT_TRUE(TVizuruz::load(teiledatei(), true, entschluesselt, false));
    QByteArray kopien[2];
    for (int i = 0; i < 2; ++i) {
        bool schreibfehler = true;
        TVizuruz::saveFile(SCHAEDEN[5 + i].an(entschluesselt, QStringLiteral("erzeugerListe")), schreibfehler,
                           teiledatei(), true, false);
        ASSERT_FALSE(schreibfehler);
        kopien[i] = lies(teiledatei());
        umgebung.dialoge->antworten({mrNo});
        EXPECT_FALSE(tools->ladeProjekt(QStringLiteral("Schaden"), QString()));
    }
    EXPECT_TRUE(lies(ordner(QStringLiteral("Schaden")) + KOPIE) == kopien[0]);
    const QStringList weitere = QDir(ordner(QStringLiteral("Schaden")))
                                    .entryList({QStringLiteral("Schaden.adg.beschaedigt-*")}, QDir::Files);
    ASSERT_EQ(weitere.size(), 1);
    EXPECT_TRUE(lies(ordner(QStringLiteral("Schaden")) + weitere.first()) == kopien[1]);
    EXPECT_TRUE(warnungen().last().contains(weitere.first()));
}

} // namespace
