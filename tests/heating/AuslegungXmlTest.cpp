// Storing sizings in the project XML and restoring them without any query or calculation.

#include "AuslegungTestSupport.h"
#include "HeizungTestSupport.h"

#include "foundation/Vizuruz_Converter.h"

namespace {

using P = TAuslegungPruefer;

// Fills sizings with known values, writes them to project XML through createXmlFromList, reads
// that text back with loadXml and compares both sides. Free functions make vessels, accessories
// and stations; volleAuslegung joins them into one sizing, rundreise does the writing and reading,
// and erwarteGleich compares field by field through P. Further tests change the stored text or a
// stored choice before loading and check what is dropped, corrected or kept. The single-sizing
// form of rundreise consumes its argument, so tests copy expected values out of the sizing first.
t_MAG gefaess(int nr, const QString& art = QStringLiteral("Nivro N")) {
    t_MAG m;
    m.Anzahl = nr + 1;
    m.MAG_Art = art;
    m.Artikel_Nr = QStringLiteral("83060%1").arg(nr);
    m.Volumen = 100.0 * (nr + 1);
    m.MAG_Art_ID = 23;
    m.VMax = nr % 2 == 1;
    m.Betriebsdruck = 6.0;
    m.Sicherheitsventil = 2.5;
    m.Hoehe = 1370.5;
    m.Durchmesser = 560.25;
    m.Vorgaenger = QStringLiteral("8306005");
    m.Nachfolger = QStringLiteral("8306015");
    m.Turboventil = 0.125;
    m.GP = 820.8;
    m.GP_Export = 881.6;
    m.GV = 70.0;
    m.Kappenventil = QStringLiteral("FKDN50");
    m.Preis = 1053.123456789;
    m.Sprache_ID = QStringLiteral("D");
    m.AlternativeIndex = 2;
    m.AlternativenGesamt = 3;
    m.Anschlussgroesse = QStringLiteral("R 1\"");
    return m;
}

// zusatz is appended to three texts and touches no number. The sizing's own accessories are made
// with an empty suffix and those of the stations with " St", so a set read into the wrong owner
// shows in its texts, while the prices of both sets stay equal.
t_Zubehoer zubehoer(const QString& zusatz) {
    t_Zubehoer z;
    z.UndrolisErforderlich = true;
    z.Undrolis = {{QStringLiteral("Undrolis 2.1") + zusatz, QStringLiteral("8811000"), 2345.5, true, false,
                   2.5, 70.0, 3.0, 1.5, 10.0}};
    // The 1234.5 lands in this entry's own field Nachspeisung, which shares its name with the
    // separate record set further down. The two hold values that can't be confused, so a test can
    // tell which of them was read.
    z.JorvAsen = {{QStringLiteral("8850000"), QStringLiteral("JorvAsen 1") + zusatz, 8.5, 6, 1234.5, 780.25}};
    // Two entries with different numbers, protection kinds and final indices, so a lost entry, a
    // changed order or a mixed-up field makes the lists unequal.
    z.Entlueftung = {
        {QStringLiteral("7710001"), QStringLiteral("Ulmek"), 2, 25.0, 99.5, ABSICHERUNG_WE_NR, 3},
        {QStringLiteral("7710002"), QStringLiteral("Ulmek B"), 1, 32.0, 120.0, ABSICHERUNG_SYSTEM_NETZ, 0}};
    z.Entschlammung = {{QStringLiteral("7720001"), QStringLiteral("Plomik D"), 1, 50.0, 300.0,
                        ABSICHERUNG_WE_NR, 1, QStringLiteral("7720900"), 45.5}};
    z.Nachspeisung = {2, QStringLiteral("8860010"), QStringLiteral("Tuspelandor Plus Compact") + zusatz,
                      990.0};
    z.NachspeisungNauvrel = {QStringLiteral("6811305"), QStringLiteral("Nauvrel Compact"), 150.75};
    return z;
}

// pumpe sets both the kind number and isPumpe, so the two agree. nr runs through the name, article
// number, price and vessels, which keeps stations of one list distinguishable.
t_DS station(int nr, bool pumpe) {
    t_DS d;
    d.MAG_Art_ID = pumpe ? 12 : 27;
    d.Bezeichnung = QStringLiteral("Dorviken %1").arg(nr);
    d.BezeichnungFuerBS = QStringLiteral("Dorviken");
    d.Artikel_NR = QStringLiteral("881200%1").arg(nr);
    d.ANR_ID = 40 + nr;
    d.p0 = 1.5;
    d.pAus = 4.25;
    d.Pumpengruppe = 3;
    d.isPumpe = pumpe;
    d.Preis = 4500.0 + nr;
    d.Druckanstieg = 0.5;
    d.KennlinienWMF = QStringLiteral("dorviken_1");
    // The two vessels take neighbouring numbers, so their counts differ: station 0 gets one bsv
    // vessel and two bs vessels. The price check for a replaced choice builds on these counts.
    d.bsv = gefaess(nr, QStringLiteral("Dorviken-Grundgefäß"));
    d.bs = gefaess(nr + 1, QStringLiteral("Dorviken-Folgegefäß"));
    d.arrSteuergefaess = {gefaess(7), gefaess(8)};
    d.zubehoer = zubehoer(QStringLiteral(" St"));
    return d;
}

class AuslegungXml : public HeizungTest {
protected:
    // A sizing with a distinct value in every stored field.
    std::unique_ptr<TAusdehnungAuslegung> volleAuslegung() {
        // P hands out references to the sizing's members, so the assignments below write straight
        // into it without running a calculation. The values therefore need not fit together
        // physically; they only have to be recognisable after loading.
        auto a = P::leer(tools);
        auto& x = *a;
        P::vSoll(x) = 123.5;
        P::pe(x) = 2.75;
        P::p0(x) = 1.25;
        P::vnpa(x) = 33.125;
        P::n(x) = 2.24;
        P::wz(x) = 7.5;
        P::pSoll(x) = 3.0;
        P::vskw(x) = 1234.567;
        P::v(x) = 5000.0;
        P::hSoll(x) = 2000;
        P::dmSoll(x) = 1000;
        P::einsatzbereich(x) = EINSATZBEREICH_HEIZUNGSANLAGE;
        P::auslegenFuer(x) = HEIZUNGSANLAGE;
        P::magPreis(x) = 4321.5;
        P::region(x) = QStringLiteral("D");
        P::entschlammung(x) = true;
        P::entschlSchutzAnlage(x) = true;
        // False between fields that are set, so that swapping this flag with the one before it, or
        // filling it with a fixed true, is noticed.
        P::entschlSchutzErzeuger(x) = false;
        P::entschlSchutzDurchGewaehlt(x) = 2;
        P::glycol(x) = true;
        P::wasserSoll(x) = 55.5;
        P::pnsp(x) = 1.45;
        P::pst(x) = 1.0;
        P::temp(x) = 70.0;
        P::stb(x) = 110.0;
        P::dhSoll(x) = 14.5;
        P::dhSollWirk(x) = 8.25;
        P::vGes(x) = 5300.0;
        P::swkiFaktor(x) = 1.5;
        P::qMini(x) = 50;
        P::qGes(x) = 500;
        P::mehrPumpen(x) = ZWEI_VERBUNDENE_STATIONEN;
        P::laermschutz(x) = true;
        P::trinkwassernetz(x) = true;
        P::enthaertung(x) = true;
        P::autoBetriebNachspStoer(x) = true;
        P::dsGruppe(x) = 4;
        P::bErgebnisAlternative(x) = true;
        P::besteLoesung(x) = DS_KOMPRESSOR;
        P::grundpreis(x) = 3999.25;
        P::entgasungGewaehlt(x) = 2;
        P::dsAusgewaehlt(x) = true;
        P::MAGs(x) = {gefaess(0), gefaess(1), gefaess(2)};
        // Same length as MAGs but another third vessel. The length has to match, because loading
        // replaces a basic selection of a different length by the vessel list; the differing
        // vessel proves that the stored list itself came back and not a copy of MAGs.
        P::standardMAGs(x) = {gefaess(0), gefaess(1), gefaess(5)};
        // The last valid index of three vessels. The station choices below are likewise the last
        // index of their lists, 1 of two and 0 of one, so loading has no reason to correct them or
        // their prices.
        P::magWahl(x) = 2;
        P::DSs_Pumpen(x) = {station(0, true), station(1, true)};
        P::DSs_Kompressoren(x) = {station(2, false)};
        P::dsWahlPumpe(x) = 1;
        P::dsWahlKompressor(x) = 0;
        P::dsPreisPumpe(x) = 6000.5;
        P::dsPreisKompressor(x) = 7000.25;
        P::dsTypPumpeAlsStandard(x) = true;
        P::magZubehoer(x) = zubehoer(QString());
        P::dsMitDorvikenWaermedaemmung(x) = true;
        P::tsb(x) = {QStringLiteral("7857001"), 80.0, QStringLiteral("TSB"), 2};
        P::dsWithDorvikenSteuergefaess(x) = true;
        P::dsStandardArrDorvikenSteuergefaess(x) = {gefaess(3), gefaess(4)};
        // The options keep a pointer to the sizing they belong to. Moving the unique_ptr later
        // doesn't move the sizing itself, so a.get() stays valid. The flags given here are the
        // exact opposite of those for msrDS, so exchanging the two sets would show.
        P::msrMAG(x) =
            THeizungsanlageMsrOptionen::CreateMitWerten(tools, HEIZUNGSANLAGE, a.get(), true, true, false,
                                                        MSR_WASSERZAEHLER_OHNE, 32, true, false, false);
        P::msrDS(x) =
            THeizungsanlageMsrOptionen::CreateMitWerten(tools, HEIZUNGSANLAGE, a.get(), false, false, true,
                                                        MSR_WASSERZAEHLER_KONTAKT, 128, false, true, true);
        return a;
    }

    // Leaves the caller's list intact, so originals and loaded sizings can be compared side by
    // side. The plant kind goes to loadXml as an argument besides being stored in the text.
    TAuslegungListe rundreise(TAuslegungListe& liste) {
        const QString xml = TAusdehnungAuslegung::createXmlFromList(liste);
        return TAusdehnungAuslegung::loadXml(tools, xml, true, HEIZUNGSANLAGE);
    }
    // Takes the sizing over and destroys it on return, so whatever a test wants to compare must be
    // copied beforehand. If nothing was loaded the result is null, which the callers assert
    // against before they dereference it.
    std::unique_ptr<TAusdehnungAuslegung> rundreise(std::unique_ptr<TAusdehnungAuslegung> a) {
        TAuslegungListe liste;
        liste.push_back(std::move(a));
        TAuslegungListe geladen = rundreise(liste);
        EXPECT_EQ(geladen.size(), 1u);
        return geladen.empty() ? nullptr : std::move(geladen.front());
    }
    // One stored sizing of the given inner XML, loaded.
    TAuslegungListe lade(const QString& auslegungen) {
        // The argument becomes the content of the list element, so it must bring its own auslegung
        // elements. It may hold none, which gives an empty list, or several.
        return TAusdehnungAuslegung::loadXml(
            tools,
            QStringLiteral("<ergebnisAuslegung><auslegungsListe>%1</auslegungsListe></ergebnisAuslegung>")
                .arg(auslegungen),
            true, HEIZUNGSANLAGE);
    }
};

// Numbers are compared exactly, without a tolerance, so the stored text has to carry enough digits
// to give back the same double. The asserts leave this function alone and not the calling test,
// which goes on with its own checks.
void erwarteGleich(TAusdehnungAuslegung& a, TAusdehnungAuslegung& b) {
// One expectation per field, with the field's name turned into text for the message, so a failure
// says which field differs and the remaining fields are still compared.
#define GLEICH(feld) EXPECT_EQ(P::feld(a), P::feld(b)) << #feld
    GLEICH(vSoll);
    GLEICH(pe);
    GLEICH(p0);
    GLEICH(vnpa);
    GLEICH(n);
    GLEICH(wz);
    GLEICH(pSoll);
    GLEICH(vskw);
    GLEICH(v);
    GLEICH(hSoll);
    GLEICH(dmSoll);
    GLEICH(einsatzbereich);
    GLEICH(magWahl);
    GLEICH(auslegenFuer);
    GLEICH(magPreis);
    GLEICH(region);
    GLEICH(MAGs);
    GLEICH(standardMAGs);
    GLEICH(DSs_Pumpen);
    GLEICH(DSs_Kompressoren);
    GLEICH(entschlammung);
    GLEICH(entschlSchutzAnlage);
    GLEICH(entschlSchutzErzeuger);
    GLEICH(entschlSchutzDurchGewaehlt);
    GLEICH(glycol);
    GLEICH(wasserSoll);
    GLEICH(pnsp);
    GLEICH(pst);
    GLEICH(temp);
    GLEICH(stb);
    GLEICH(dhSoll);
    GLEICH(dhSollWirk);
    GLEICH(vGes);
    GLEICH(qMini);
    GLEICH(qGes);
    GLEICH(mehrPumpen);
    GLEICH(laermschutz);
    GLEICH(trinkwassernetz);
    GLEICH(enthaertung);
    GLEICH(autoBetriebNachspStoer);
    GLEICH(dsGruppe);
    GLEICH(swkiFaktor);
    GLEICH(bErgebnisAlternative);
    GLEICH(besteLoesung);
    GLEICH(grundpreis);
    GLEICH(entgasungGewaehlt);
    GLEICH(dsAusgewaehlt);
    GLEICH(dsWahlPumpe);
    GLEICH(dsWahlKompressor);
    GLEICH(magZubehoer);
    GLEICH(dsPreisPumpe);
    GLEICH(dsPreisKompressor);
    GLEICH(dsTypPumpeAlsStandard);
    GLEICH(dsMitDorvikenWaermedaemmung);
    GLEICH(tsb);
    GLEICH(dsWithDorvikenSteuergefaess);
    GLEICH(dsStandardArrDorvikenSteuergefaess);
#undef GLEICH
    // Presence must agree before anything is dereferenced. After this, testing the pointer of a is
    // enough to know that b has one too.
    ASSERT_EQ(P::msrMAG(a) != nullptr, P::msrMAG(b) != nullptr);
    ASSERT_EQ(P::msrDS(a) != nullptr, P::msrDS(b) != nullptr);
    if (P::msrMAG(a)) {
        // Options are compared through the XML they write themselves. Their link back to the
        // sizing isn't covered by this and is checked by the round-trip test.
        EXPECT_EQ(P::msrMAG(a)->createXML(), P::msrMAG(b)->createXML());
    }
    if (P::msrDS(a)) {
        EXPECT_EQ(P::msrDS(a)->createXML(), P::msrDS(b)->createXML());
    }
}

TEST_F(AuslegungXml, RoundTripKeepsEveryStoredFieldInEveryLocale) {
    // German writes 0.5 as 0,5. Numbers formatted with the default locale would not be read back
    // as the same value, so both locales have to give equal results.
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        TAuslegungListe liste;
        liste.push_back(volleAuslegung());
        liste.push_back(volleAuslegung());
        // Makes the second sizing differ from the first, so a changed order is noticed. Dropping
        // its msrDS in the next line also covers a sizing that has one set of options and lacks
        // the other.
        P::vSoll(*liste[1]) = 0.5;
        P::msrDS(*liste[1]).reset();
        const TAuslegungListe geladen = rundreise(liste);
        ASSERT_EQ(geladen.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(geladen[i]);
            erwarteGleich(*liste[i], *geladen[i]);
            // Restored options belong to the restored sizing.
            EXPECT_EQ(geladen[i]->getMsrMAG()->getAuslegung(), geladen[i].get());
            // The second sizing was stored without these options. A failed assert in erwarteGleich
            // doesn't end this test, so the pointer still needs its own check here.
            if (geladen[i]->getMsrDS()) {
                EXPECT_EQ(geladen[i]->getMsrDS()->getAuslegung(), geladen[i].get());
            }
            // No query ran: the shared candidates are empty and a re-selection asks for them again.
            EXPECT_FALSE(P::standardDSUndrolisAbgefragt(*geladen[i]));
            EXPECT_TRUE(P::standardJorvAsen(*geladen[i]).isEmpty());
        }
    }
}

TEST_F(AuslegungXml, NoVesselChosenAndEmptyListsSurvive) {
    auto a = P::leer(tools);
    P::auslegenFuer(*a) = SOLARANLAGE;
    P::einsatzbereich(*a) = EINSATZBEREICH_SOLARANLAGE;
    P::magWahl(*a) = KEINE_WAHL;
    P::dsWahlPumpe(*a) = KEINE_WAHL;
    // An empty list accepts two stored values unchanged, KEINE_WAHL and 0. The pump choice above
    // takes the first and the compressor choice the second, and neither may be turned into the
    // other.
    P::dsWahlKompressor(*a) = 0;
    P::tsb(*a) = {};
    const auto geladen = rundreise(std::move(a));
    ASSERT_TRUE(geladen);
    EXPECT_EQ(geladen->getMagWahl(), KEINE_WAHL);
    EXPECT_EQ(geladen->getDsWahl(true), KEINE_WAHL);
    EXPECT_EQ(geladen->getDsWahl(false), 0);
    EXPECT_EQ(geladen->magAnzahl(), 0);
    EXPECT_EQ(geladen->dsAnzahlGesamt(), 0);
    EXPECT_TRUE(P::standardMAGs(*geladen).isEmpty());
    EXPECT_EQ(geladen->getTSB(), t_TSB{});
    EXPECT_EQ(P::magZubehoer(*geladen), t_Zubehoer{});
    EXPECT_EQ(geladen->getMsrMAG(), nullptr);
    EXPECT_EQ(geladen->getMsrDS(), nullptr);
    // rundreise passes HEIZUNGSANLAGE to loadXml, yet SOLARANLAGE comes back: the stored plant
    // kind wins over the argument.
    EXPECT_EQ(P::auslegenFuer(*geladen), SOLARANLAGE);
}

TEST_F(AuslegungXml, MakeUpUnitIsNotTakenFromTheSofteningEntry) {
    auto a = volleAuslegung();
    // The softening's make-up volume and the make-up unit are stored under the same element name.
    const t_Zubehoer z = P::magZubehoer(*a);
    // Without a softening entry the element name would occur just once, and the checks below would
    // prove nothing.
    ASSERT_FALSE(z.JorvAsen.isEmpty());
    auto geladen = rundreise(std::move(a));
    ASSERT_TRUE(geladen);
    EXPECT_EQ(geladen->magNachspeisungErgebnis(), z.Nachspeisung);
    EXPECT_EQ(P::magZubehoer(*geladen).JorvAsen.at(0).Nachspeisung, 1234.5);
    // Each station carries the same pair of equally named elements. Type 2 and the text ending in
    // " St" show that the unit was read neither from the station's softening entry nor from the
    // sizing's own accessories.
    EXPECT_EQ(P::DSs_Pumpen(*geladen).at(1).zubehoer.Nachspeisung.Typ, 2);
    EXPECT_EQ(P::DSs_Pumpen(*geladen).at(1).zubehoer.Nachspeisung.Artikel,
              QStringLiteral("Tuspelandor Plus Compact St"));
}

TEST_F(AuslegungXml, TextsWithMarkupCharactersSurvive) {
    // Holds the five markup characters and also text that already looks escaped. &amp; must come
    // back as these five characters; unescaping once too often would shorten it to a single &.
    const QString schwierig = QStringLiteral("A&B <C> \"D\" 'E' &amp; &lt;");
    auto a = volleAuslegung();
    P::region(*a) = schwierig;
    P::MAGs(*a)[0].MAG_Art = schwierig;
    P::DSs_Pumpen(*a)[0].Bezeichnung = schwierig;
    P::DSs_Pumpen(*a)[0].zubehoer.JorvAsen[0].Bezeichnung = schwierig;
    P::magZubehoer(*a).Nachspeisung.Artikel = schwierig;
    P::tsb(*a).Bezeichnung = schwierig;
    // Copied after the changes and before rundreise consumes the sizing. Comparing whole lists
    // also shows whether the difficult text disturbed the fields next to it.
    const t_MAGArray mags = P::MAGs(*a);
    const t_DSArray pumpen = P::DSs_Pumpen(*a);
    auto geladen = rundreise(std::move(a));
    ASSERT_TRUE(geladen);
    EXPECT_EQ(P::region(*geladen), schwierig);
    EXPECT_EQ(P::MAGs(*geladen), mags);
    EXPECT_EQ(P::DSs_Pumpen(*geladen), pumpen);
    EXPECT_EQ(P::magZubehoer(*geladen).Nachspeisung.Artikel, schwierig);
    EXPECT_EQ(geladen->getTSB().Bezeichnung, schwierig);
}

TEST_F(AuslegungXml, MissingOrBrokenElementsGiveNoSizingsAndNoFailure) {
    // Three ways of having nothing stored: no text at all, a plant without the result element, and
    // a result element whose list is empty.
    EXPECT_TRUE(TAusdehnungAuslegung::loadXml(tools, QString(), true, HEIZUNGSANLAGE).empty());
    EXPECT_TRUE(TAusdehnungAuslegung::loadXml(tools, QStringLiteral("<heizungsanlage></heizungsanlage>"),
                                              true, HEIZUNGSANLAGE)
                    .empty());
    EXPECT_TRUE(lade(QString()).empty());
    // Foreign entries in a list are skipped; a list that cannot be parsed costs the stored sizings, which
    // the part then calculates afresh, and never fails the project.
    TAuslegungListe geladen =
        lade(QStringLiteral("<auslegung><vSoll>12.5</vSoll><magWahl>0</magWahl><magLoesung><magArray><fremd>1"
                            "</fremd></magArray></magLoesung></auslegung>"));
    ASSERT_EQ(geladen.size(), 1u);
    // The sizing survives around the skipped entry: vSoll is read, the vessel list is empty, and
    // the choice 0 stays, since 0 is accepted for an empty list.
    EXPECT_EQ(P::vSoll(*geladen[0]), 12.5);
    EXPECT_TRUE(P::MAGs(*geladen[0]).isEmpty());
    EXPECT_EQ(geladen[0]->getMagWahl(), 0);
    // Emptied so that a message found below can come from the next load alone. There the mag
    // element is never closed, which loses the whole sizing, including its readable vSoll.
    umgebung.konsole.clear();
    geladen =
        lade(QStringLiteral("<auslegung><vSoll>12.5</vSoll><magLoesung><magArray><mag><anzahl>1</anzahl>"
                            "</magArray></magLoesung></auslegung>"));
    EXPECT_TRUE(geladen.empty());
    EXPECT_FALSE(umgebung.konsole.isEmpty());
}

// Stored text the program would not have written is read as the element search reads it: laid out
// or with comments it gives the same sizing; a value whose tag has an attribute is not found; an
// entity the parser does not know costs the stored sizings.
TEST_F(AuslegungXml, TextsNotWrittenByTheProgramAreReadAsTheElementSearchReadsThem) {
    TAuslegungListe eine;
    eine.push_back(volleAuslegung());
    const QString xml = TAusdehnungAuslegung::createXmlFromList(eine);
    const auto geladen = [this](const QString& text) {
        return TAusdehnungAuslegung::loadXml(tools, text, true, HEIZUNGSANLAGE);
    };
    // Starts from the unchanged text on each call and replaces each occurrence. The check that alt
    // occurs matters: otherwise a renamed element would leave the text as it was, and the test
    // would load an undamaged sizing.
    const auto ersetzt = [&xml](const char* alt, const char* neu) {
        QString text = xml;
        EXPECT_TRUE(text.contains(QLatin1String(alt))) << alt;
        return text.replace(QLatin1String(alt), QLatin1String(neu));
    };

    for (const QString& gleich : {TVizuruz::indentXML(xml), ersetzt("<mag>", "<!-- Gefäß --><mag>"),
                                  ersetzt("<auslegung>", "<auslegung><?notiz ja?>")}) {
        const TAuslegungListe liste = geladen(gleich);
        ASSERT_EQ(liste.size(), 1u) << gleich.left(200).toStdString();
        erwarteGleich(*eine[0], *liste[0]);
    }

    // The search looks for the bare tag, so the one with an attribute isn't found and vSoll keeps
    // 0.0 instead of 123.5. The loss stays with this value: pe is still read.
    TAuslegungListe liste = geladen(ersetzt("<vSoll>", "<vSoll einheit=\"l\">"));
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(P::vSoll(*liste[0]), 0.0);
    EXPECT_EQ(P::pe(*liste[0]), P::pe(*eine[0]));

    // Character references by number aren't resolved, while &amp; is. So &#68; stays as five
    // characters, although it stands for D, and the result is &#68;&.
    liste = geladen(ersetzt("<region>D</region>", "<region>&#68;&amp;</region>"));
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(P::region(*liste[0]), QStringLiteral("&#68;&"));

    umgebung.konsole.clear();
    EXPECT_TRUE(geladen(ersetzt("<region>D</region>", "<region>&foo;</region>")).empty());
    EXPECT_FALSE(umgebung.konsole.isEmpty());
}

TEST_F(AuslegungXml, EmptyStoredSizingsAreDropped) {
    auto a = volleAuslegung();
    TAuslegungListe eine;
    eine.push_back(std::move(a));
    const QString xml = TAusdehnungAuslegung::createXmlFromList(eine);
    const QString inhalt = TVizuruz::contentOfXmlTag(QStringLiteral("auslegungsListe"), xml, false);
    // Puts the real sizing between an element with no content and one with a single blank. One of
    // three entries remains, and the list gets no null in place of the others.
    const TAuslegungListe geladen =
        lade(QStringLiteral("<auslegung></auslegung>") + inhalt + QStringLiteral("<auslegung> </auslegung>"));
    ASSERT_EQ(geladen.size(), 1u);
    ASSERT_TRUE(geladen[0]);
    EXPECT_EQ(P::vSoll(*geladen[0]), 123.5);
}

// With two entries the valid choices are 0 and 1: 1 is kept, while 2, 99, -1 and -7 become 0. With
// no entries 0 and -1 are kept, while 3 and -5 become -1. For stations the replacement is the
// cheapest priced one, which here is also the first.
TEST_F(AuslegungXml, StoredChoicesOutsideTheirListsFallBackToTheFirstSolution) {
    const struct {
        int anzahl;   // entries of the list
        int wahl;     // stored choice
        int erwartet; // restored choice
    } faelle[] = {
        {2, 1, 1}, {2, 2, 0},   {2, 99, 0}, {2, -1, 0},  {2, -7, 0},
        {0, 0, 0}, {0, -1, -1}, {0, 3, -1}, {0, -5, -1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.anzahl << " entries, stored " << f.wahl);
        auto a = volleAuslegung();
        P::MAGs(*a).resize(f.anzahl);
        // Kept at the same length as the vessel list, so the replacement of a basic selection of
        // another length plays no part in this test.
        P::standardMAGs(*a) = P::MAGs(*a);
        P::DSs_Pumpen(*a).resize(f.anzahl);
        // The full sizing has one compressor station, so a length of 2 appends a default-made one,
        // and a length of 0 removes it.
        P::DSs_Kompressoren(*a).resize(f.anzahl);
        P::magWahl(*a) = f.wahl;
        P::dsWahlPumpe(*a) = f.wahl;
        P::dsWahlKompressor(*a) = f.wahl;
        const double magPreis = P::magPreis(*a);
        const double pumpePreis = P::dsPreisPumpe(*a);
        auto geladen = rundreise(std::move(a));
        ASSERT_TRUE(geladen);
        EXPECT_EQ(geladen->getMagWahl(), f.erwartet);
        EXPECT_EQ(geladen->getDsWahl(true), f.erwartet);
        EXPECT_EQ(geladen->getDsWahl(false), f.erwartet);
        // A choice that is kept also keeps its stored price, though 4321.5 isn't the sum of its
        // parts. Prices are worked out anew just when the choice had to be replaced.
        if (f.wahl == f.erwartet) {
            EXPECT_EQ(P::magPreis(*geladen), magPreis);
            EXPECT_EQ(P::dsPreisPumpe(*geladen), pumpePreis);
        } else if (f.anzahl > 0) {
            // The fallback takes the price of the solution it falls back to.
            const t_MAG& m = P::MAGs(*geladen).at(0);
            const t_Zubehoer& z = P::magZubehoer(*geladen);
            // Softening, make-up units and the extra magnet count once; the entries of Entlueftung
            // and Entschlammung are multiplied by their number in the loops below.
            double zubehoer = z.Undrolis.at(0).Preis + z.JorvAsen.at(0).Preis + z.Nachspeisung.Preis +
                              z.NachspeisungNauvrel.Preis + z.Entschlammung.at(0).ZusatzMagnetPreis;
            for (const t_Ulmek& u : z.Entlueftung)
                zubehoer += u.Anzahl * u.Preis;
            for (const t_Entschlammung& e : z.Entschlammung)
                zubehoer += e.Anzahl * e.Preis;
            EXPECT_NEAR(P::magPreis(*geladen), zubehoer + m.Anzahl * m.Preis, 1e-6);
            // Station 0 costs 4500 plus twice its vessels, 2 * (1 + 2) * 1053.123456789 =
            // 6318.740740734, plus accessories. The accessory sum above fits here too, because the
            // station's set differs from the sizing's in texts and not in prices.
            const t_DS& st = P::DSs_Pumpen(*geladen).at(0);
            EXPECT_NEAR(P::dsPreisPumpe(*geladen),
                        st.Preis + 2.0 * (st.bsv.Anzahl * st.bsv.Preis + st.bs.Anzahl * st.bs.Preis) +
                            zubehoer,
                        1e-6);
        }
        // Every accessor of the choice answers without reading past a list.
        EXPECT_FALSE(geladen->magErgebnis(0).isEmpty());
        // The results are dropped on purpose: these calls merely have to return, also with empty
        // lists and a choice of -1.
        geladen->dsErgebnisRecord();
        geladen->magGVolumen();
        geladen->dsArtikelNr();
    }
}

TEST_F(AuslegungXml, AStoredStationChoiceOutsideItsListFallsBackToTheCheapestPricedStation) {
    auto a = volleAuslegung();
    t_DSArray stationen = {station(0, true), station(1, true), station(2, true), station(3, true)};
    // The first station has no price at all; the third is the cheapest of those with one.
    for (t_DS& st : stationen) {
        // With vessels and accessories free of charge, a station's total is its own Preis. The
        // control vessels keep their prices, which don't enter the expected 4000.0.
        st.bsv.Preis = st.bs.Preis = 0.0;
        st.zubehoer = t_Zubehoer();
    }
    stationen[0].Preis = 0.0;
    stationen[1].Preis = 5000.0;
    stationen[2].Preis = 4000.0;
    stationen[3].Preis = 4500.0;
    P::DSs_Pumpen(*a) = stationen;
    P::dsWahlPumpe(*a) = 7;
    auto geladen = rundreise(std::move(a));
    ASSERT_TRUE(geladen);
    // Of 0, 5000, 4000 and 4500 the third wins. Were a price of 0 taken as the cheapest, the
    // result would be index 0.
    EXPECT_EQ(geladen->getDsWahl(true), 2);
    EXPECT_DOUBLE_EQ(P::dsPreisPumpe(*geladen), 4000.0);
}

TEST_F(AuslegungXml, BasicSelectionOfAnotherLengthIsReplacedByTheVesselList) {
    // The sizing has three vessels, so these lengths stand for an empty, a shorter and a longer
    // basic selection.
    for (const int basis : {0, 1, 5}) {
        auto a = volleAuslegung();
        P::standardMAGs(*a).resize(basis);
        const t_MAGArray mags = P::MAGs(*a);
        auto geladen = rundreise(std::move(a));
        ASSERT_TRUE(geladen);
        EXPECT_EQ(P::standardMAGs(*geladen), mags) << basis;
        // The basic selection of the last entry can be restored.
        P::MAGs(*geladen)[2].Anzahl = 9;
        // Copies the basic selection back over the changed entry, so Anzahl returns from 9 to 3.
        // Index 2 lies outside a basic selection of 0 or 1 entries, which is why loading has to
        // bring both lists to the same length.
        geladen->magGrundauswahl(2);
        EXPECT_EQ(P::MAGs(*geladen).at(2), mags.at(2));
    }
}

} // namespace
