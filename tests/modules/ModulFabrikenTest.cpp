// Every part whose manager the program installs, taken from the new-project template: the printout
// finds its record, the output page offers its outputs, and the result pages' seam serves its sizing.

#include "ModulTestSupport.h"

#include "database/quiranPelm.h"
#include "heating/AusdehnungErgebnisPartner.h"
#include "modules/WaermeuebertragerBerechnung.h"
#include "output/QuiranAusdruckXML.h"
#include "output/wndQuiranMainAusgabe.h"

#include <QComboBox>
#include <QDir>
#include <QToolButton>

#include <functional>
#include <map>

namespace {

using TSatz = std::function<bool(TAusdruckQuelle&)>;

// What the printout reads of each part. A part installed without its entry here, or whose entry finds
// no record, fails below.
const std::map<t_enumProgrammteil, TSatz>& saetze() {
    // Built once on the first call, so iterators from separate saetze() calls belong to the same
    // map and can be compared. SCHNELLAUSLEGUNG has no entry; the template test skips that part
    // before its lookup.
    static const std::map<t_enumProgrammteil, TSatz> s = {
        {HEIZUNGSANLAGE, [](TAusdruckQuelle& q) { return q.heizungsanlage().has_value(); }},
        {NUR_ENTGASUNG, [](TAusdruckQuelle& q) { return q.nurEntgasung().has_value(); }},
        {WASSERERWAERMER, [](TAusdruckQuelle& q) { return q.wassererwaermer().has_value(); }},
        {SYSTEMKREIS, [](TAusdruckQuelle& q) { return q.systemkreis().has_value(); }},
        {KALTWASSERNETZ, [](TAusdruckQuelle& q) { return q.kaltwassernetz().has_value(); }},
        {SOLARANLAGE, [](TAusdruckQuelle& q) { return q.solaranlage().has_value(); }},
        {DRUCKERHOEHUNG, [](TAusdruckQuelle& q) { return q.druckerhoehung().has_value(); }},
        {WAERMEUEBERTRAGER, [](TAusdruckQuelle& q) { return q.waermeuebertrager().has_value(); }},
        {ERDWAERMEQUELLE, [](TAusdruckQuelle& q) { return q.erdwaermequelle().has_value(); }},
    };
    return s;
}

// Adds the output pages to the module fixture for the length of a test and lists the installed
// parts by reading the factory table, so the tests follow what is really registered.
class ModulFabriken : public ModulTest {
protected:
    void SetUp() override {
        ModulTest::SetUp();
        registriereAusgabe();
    }
    // Undoes SetUp in reverse: the page factories go before the base fixture. The heat exchanger
    // library is disconnected last, after every test, including those that never prepared it.
    void TearDown() override {
        entferneSeitenFabriken();
        ModulTest::TearDown();
        TWaermeuebertragerSchnittstelle::DisconnectLibrary(true);
    }
    static QList<t_enumProgrammteil> installiert() {
        QList<t_enumProgrammteil> res;
        // The table index is the part's enum value, and an empty slot means no manager. With only
        // slots 0 and 2 filled, the result is the parts 0 and 2, in ascending order.
        for (int teil = 0; teil < int(quiranFabriken().programmteile.size()); ++teil)
            if (quiranFabriken().programmteile[std::size_t(teil)])
                res << t_enumProgrammteil(teil);
        return res;
    }
};

TEST_F(ModulFabriken, TheProgramInstallsTheHeatingPlantAndTheModules) {
    // The list comparison is sensitive to order, so a newly installed part has to be entered here
    // at its enum position.
    EXPECT_EQ(installiert(),
              (QList<t_enumProgrammteil>{HEIZUNGSANLAGE, SCHNELLAUSLEGUNG, NUR_ENTGASUNG, WASSERERWAERMER,
                                         SYSTEMKREIS, KALTWASSERNETZ, SOLARANLAGE, DRUCKERHOEHUNG,
                                         WAERMEUEBERTRAGER, ERDWAERMEQUELLE}));
    // Starts from an empty table, so a slot filled below can only come from
    // installiereModulFabriken and not from the factories already in force.
    TQuiranFabriken f;
    installiereModulFabriken(f);
    for (const t_enumProgrammteil teil : installiert())
        EXPECT_TRUE(f.programmteile[std::size_t(teil)]) << int(teil);
}

TEST_F(ModulFabriken, EveryInstalledPartFromTheTemplateHasItsRecordItsOutputsAndItsSizing) {
    for (const t_enumProgrammteil teil : installiert()) {
        SCOPED_TRACE(programmteilInfo(teil)->key.toStdString());
        TQuiranProgrammteilBerechnung* m = ausVorlage(teil);
        ASSERT_TRUE(m);
        // The heat exchanger calculates on the engine the build made, reached as its pages reach it.
        if (teil == WAERMEUEBERTRAGER) {
            // Has to precede the preparation, which is handed nothing but tools. The slash joins
            // the macro's string literal at compile time.
            tools->appPath = QStringLiteral(QUIRAN_PROGRAMMORDNER "/");
            ASSERT_TRUE(bereiteWaermeuebertragerVor(tools));
        }
        // Quick sizing has neither record nor outputs.
        if (teil == SCHNELLAUSLEGUNG)
            continue;

        const auto satz = saetze().find(teil);
        // Stops before the iterator is dereferenced below; as a fatal failure it also ends the
        // loop, leaving later parts unchecked.
        ASSERT_NE(satz, saetze().end()) << "no printout record for the part";
        TAusdruckTeilQuelle quelle(tools);
        EXPECT_TRUE(satz->second(quelle)) << "the printout finds no record of the part";

        const TProgrammteilInfo* info = programmteilInfo(teil);
        // The output page is a part's last step: with five pages its index is 4. Without a parent
        // widget, the unique_ptr is the page's sole owner.
        std::unique_ptr<TQuiranStandardForm> seite(erzeugeSeite(teil, int(info->seiten.size()) - 1, nullptr));
        auto* ausgabe = qobject_cast<TfrmMainAusgabe*>(seite.get());
        ASSERT_TRUE(ausgabe);
        ausgabe->aktualisiere();
        ausgabe->berechneErgebnis();
        EXPECT_EQ(ausgabe->cboAusgabe->count(), ausgabearten(teil).size())
            << "the template part has no result";
        EXPECT_FALSE(m->aktuelleArtikelliste(false).isEmpty());
        EXPECT_FALSE(m->saveInPelm(1, 1, QString(), false, false));

        // Parts that don't implement TErgebnisTeil give a null pointer here and skip the check of
        // the sides.
        if (auto* ergebnis = dynamic_cast<TErgebnisTeil*>(m))
            for (const t_enumMagArt seitenArt : {SAUGSEITIG, DRUCKSEITIG}) {
                // DRUCKSEITIG asks for the sizing with true, SAUGSEITIG with false. A side without
                // a sizing is passed over, so only existing sizings must have a vessel record.
                if (!ergebnis->getErgebnisAuslegung(seitenArt == DRUCKSEITIG))
                    continue;
                EXPECT_TRUE(quelle.behaelternutzung(teil, seitenArt, m->druckFuerDS()).has_value())
                    << int(seitenArt);
            }
    }
}

TEST_F(ModulFabriken, APartWithoutItsManagerOffersNoOutputsAndStoresNothing) {
    // A build without the geothermal source's manager carries the part as it was stored.
    TQuiranFabriken ohne = quiranFabriken();
    ohne.programmteile[ERDWAERMEQUELLE] = nullptr;
    // The changed copy must be in force before ausVorlage creates the part, or the real manager
    // would be used.
    setQuiranFabriken(std::move(ohne));
    TQuiranProgrammteilBerechnung* m = ausVorlage(ERDWAERMEQUELLE);
    ASSERT_TRUE(dynamic_cast<TQuiranRohProgrammteil*>(m));
    // With the offer store on, the button is expected to be visible yet disabled, which tells a
    // missing result from a switched-off store.
    tools->pelmVersion = true;
    const TProgrammteilInfo* info = programmteilInfo(ERDWAERMEQUELLE);
    std::unique_ptr<TQuiranStandardForm> seite(
        erzeugeSeite(ERDWAERMEQUELLE, int(info->seiten.size()) - 1, nullptr));
    auto* ausgabe = qobject_cast<TfrmMainAusgabe*>(seite.get());
    ASSERT_TRUE(ausgabe);
    ausgabe->aktualisiere();
    ausgabe->berechneErgebnis();
    EXPECT_EQ(ausgabe->cboAusgabe->count(), 0);
    // Without a result there is nothing to store.
    EXPECT_FALSE(ausgabe->bbnPelm->isHidden());
    EXPECT_FALSE(ausgabe->bbnPelm->isEnabled());
    // Qt ignores click() on a disabled button, so no dialog may be recorded.
    ausgabe->bbnPelm->click();
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty());
    EXPECT_FALSE(m->saveInPelm(1, 1, QString(), false, false));
    // Checked last, so it covers both the click and the direct saveInPelm call: neither may leave
    // a database file behind.
    EXPECT_FALSE(QDir(tools->userDir).exists(PELM_SQLITE_DATEI));
}

} // namespace
