// The product information of the sample catalogue: the model that browses a list of articles with their
// texts, prices, pictures and drawing links, the dialog that shows it, and the article search list.

#include "common/TestSupport.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/whandle.h"
#include "shell/QuiranMainProduktinfos.h"
#include "shell/wndQuiranMainProduktinfos.h"
#include "shell/wndQuiranMainProduktinfosUebersicht.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A vessel with sketch, photograph and two installation examples in the sample pictures, a station with
// sketch and photograph, and a vessel of another kind without any picture.
const QString MIT_BILDERN = QStringLiteral("8306020");
const QString STATION = QStringLiteral("8814100");
const QString OHNE_BILDER = QStringLiteral("8307000");

t_InnerArrQuiranInputDatanormArtikel liste(const QStringList& nummern) {
    t_InnerArrQuiranInputDatanormArtikel l;
    for (const QString& n : nummern) {
        t_QuiranInputDatanormArtikel a;
        a.Artikelnummer = n;
        a.Menge = 1;
        l.append(a);
    }
    return l;
}

class Produktinfo : public ::testing::Test {
protected:
    void SetUp() override {
        TQuiranFabriken f;
        f.database = [](TQuiranTools* t) { return std::make_unique<TQuiranDatabaseAccess>(t); };
        setQuiranFabriken(std::move(f));
        TQuiranSpracheinstellungen::setSystemLocale(QLocale(QLocale::German, QLocale::Germany));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        tools = env.starteDienste();
        tools->setKommandozeile({QStringLiteral("quiran")});
        tools->starteProgramm();
        tools->beendeStartVorgang();
        region(GERMANY);
        setShellOeffner([this](const QUrl& ziel, const QString&, const QString&) {
            geoeffnet.append(ziel.toString());
            return 42;
        });
    }
    void TearDown() override {
        setShellOeffner(nullptr);
        setQuiranFabriken({});
        TQuiranSpracheinstellungen::setSystemLocale(std::nullopt);
        QLocale::setDefault(QLocale::c());
    }
    void region(t_enumRegionen id) {
        tools->getSpracheinstellungen()->aendereRegion(TQuiranSpracheinstellungen::sucheRegion(id));
    }
    // findet answers the product-information dialog when it opens.
    static void beimDialog(const std::function<void(QWidget*)>& findet) {
        QTimer::singleShot(0, [findet] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<TfrmMainProduktinfos*>(w); d && d->isVisible()) {
                    findet(d);
                    return;
                }
        });
    }
    static void klicke(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }

    TQuiranTestUmgebung env;
    TQuiranTools* tools = nullptr;
    QStringList geoeffnet;
};

TEST_F(Produktinfo, AnArticleBringsItsTextsPicturesAndExamples) {
    TMainProduktinfos m(tools, liste({MIT_BILDERN}));
    EXPECT_EQ(m.getArtikelnummer(), MIT_BILDERN);
    const t_QuiranDatanorm dn = tools->getDBAccess()->datanorm(MIT_BILDERN, {});
    ASSERT_FALSE(dn.Langtext.isEmpty());
    EXPECT_EQ(m.getDatanorm().Kurztext1, dn.Kurztext1);
    // Long text, one blank line, dimension text; CR LF between the lines and none at the end.
    QString text = dn.Langtext.join(QStringLiteral("\r\n"));
    if (!dn.Dimensionstext.isEmpty())
        text += QStringLiteral("\r\n\r\n") + dn.Dimensionstext.join(QStringLiteral("\r\n"));
    EXPECT_EQ(m.showDatanormtext(), text);
    EXPECT_FALSE(m.showDatanormtext().endsWith(QLatin1Char('\n')));

    EXPECT_TRUE(m.isPreisVisible());
    EXPECT_GT(m.getPreis(), 0.0);
    EXPECT_EQ(m.getPreisWaehrung(), QStringLiteral("EUR"));
    EXPECT_TRUE(m.isSkizzeVisible());
    EXPECT_TRUE(m.getSkizzePfad().endsWith(QStringLiteral("StrichZeichnungen/skizze_6.png")));
    EXPECT_TRUE(m.isProduktbildVisible());
    EXPECT_TRUE(m.getProduktbildThumbPfad().endsWith(QStringLiteral("ProduktBilder/thumbs/foto_6.jpg")));
    // A round vessel has no width or length: none of its four sizes is given.
    EXPECT_EQ(m.getSkizzeHoehe(), 0.0);
    EXPECT_EQ(m.getSkizzeDurchmesser(), 0.0);

    ASSERT_TRUE(m.isInstallationsbildVisible());
    EXPECT_EQ(m.getInstallationsBspBeschreibung(), QStringLiteral("Einbaubeispiel Heizung"));
    EXPECT_FALSE(m.canInstallationsBspBack());
    EXPECT_FALSE(m.previousInstallationsBsp());
    ASSERT_TRUE(m.nextInstallationsBsp());
    EXPECT_EQ(m.getInstallationsBspBeschreibung(), QStringLiteral("Einbaubeispiel Kälte"));
    EXPECT_TRUE(m.getInstallationsBspPfad().endsWith(QStringLiteral("InstBsp/einbau_kaelte.png")));
    EXPECT_FALSE(m.nextInstallationsBsp());

    ASSERT_TRUE(m.isKundenzeichnungenVisible());
    const QString basis = TMainProduktinfos::kundenzeichnungenLinkBasis();
    EXPECT_TRUE(basis.endsWith(QStringLiteral("/ausschreibung/KundenZ/")));
    EXPECT_EQ(m.getKundenzeichnungenPDFLink(), basis + QStringLiteral("Kundenzeichnung_8306020.pdf"));
    EXPECT_EQ(m.getKundenzeichnungenDWGLink(), basis + QStringLiteral("Kundenzeichnung_8306020.dwg"));
}

TEST_F(Produktinfo, BrowsingStopsAtTheEndsAndStartsEachArticleAtItsFirstExample) {
    TMainProduktinfos m(tools, liste({MIT_BILDERN, STATION, OHNE_BILDER}));
    EXPECT_FALSE(m.canBack());
    EXPECT_FALSE(m.previous());
    EXPECT_EQ(m.getArtikelnummer(), MIT_BILDERN);
    ASSERT_TRUE(m.nextInstallationsBsp());
    ASSERT_TRUE(m.next());
    EXPECT_TRUE(m.canBack());
    EXPECT_TRUE(m.canForward());
    EXPECT_EQ(m.getInstallationsNr(), 0);
    EXPECT_TRUE(m.getSkizzePfad().endsWith(QStringLiteral("skizze_station.png")));
    ASSERT_TRUE(m.next());
    EXPECT_FALSE(m.canForward());
    EXPECT_FALSE(m.next());
    EXPECT_EQ(m.getArtikelnummer(), OHNE_BILDER);
    // The database names pictures of this kind that are not there: they count as absent.
    EXPECT_FALSE(m.isSkizzeVisible());
    EXPECT_FALSE(m.isProduktbildVisible());
    EXPECT_FALSE(m.isInstallationsbildVisible());
    ASSERT_TRUE(m.previous());
    ASSERT_TRUE(m.previous());
    EXPECT_EQ(m.getArtikelnummer(), MIT_BILDERN);

    TMainProduktinfos leer(tools, {});
    EXPECT_FALSE(leer.canForward());
    EXPECT_TRUE(leer.getArtikelnummer().isEmpty());
    EXPECT_FALSE(leer.isKundenzeichnungenVisible());
    EXPECT_TRUE(leer.getKundenzeichnungenPDFLink().isEmpty());
}

TEST_F(Produktinfo, RegionsWithoutPricesShowNone) {
    region(CZECHIA);
    TMainProduktinfos m(tools, liste({MIT_BILDERN}));
    EXPECT_FALSE(m.isPreisVisible());
    EXPECT_EQ(m.getPreis(), 0.0);
    EXPECT_TRUE(m.getPreisWaehrung().isEmpty());
}

TEST_F(Produktinfo, APhotographCountsOnlyWithItsFullSizeFile) {
    // An image folder of its own: the thumbnail is there, the full-size photograph is not.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString daten = tools->getPathToDataFolder();
    ASSERT_TRUE(QFile::link(QDir(daten).absolutePath(), dir.filePath(QStringLiteral("data"))));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("images/ProduktBilder/thumbs")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("images/StrichZeichnungen")));
    ASSERT_TRUE(QFile::copy(tools->getPathToImageFolder() + QStringLiteral("ProduktBilder/thumbs/foto_6.jpg"),
                            dir.filePath(QStringLiteral("images/ProduktBilder/thumbs/foto_6.jpg"))));
    tools->appPath = dir.path() + QLatin1Char('/');
    TMainProduktinfos m(tools, liste({MIT_BILDERN}));
    EXPECT_FALSE(m.isProduktbildVisible());
    EXPECT_TRUE(m.getProduktbildThumbPfad().isEmpty());
    EXPECT_FALSE(m.isSkizzeVisible());
    // Examples without their picture are left out, so there is nothing to browse to.
    EXPECT_FALSE(m.isInstallationsbildVisible());
    EXPECT_FALSE(m.canInstallationsBspForward());
}

TEST_F(Produktinfo, TheDialogShowsWhatTheArticleHas) {
    // Nothing to show opens nothing.
    TfrmMainProduktinfos::openProduktinfos(t_InnerArrQuiranInputDatanormArtikel{}, nullptr);

    TfrmMainProduktinfos d(nullptr);
    d.ladeListe(liste({MIT_BILDERN, STATION, OHNE_BILDER}));
    d.show();
    QCoreApplication::processEvents();
    const auto tabSichtbar = [&d](QWidget* tab) {
        return d.TExtgeamt->isTabVisible(d.TExtgeamt->indexOf(tab));
    };
    EXPECT_FALSE(d.btnVorherig->isVisibleTo(&d));
    EXPECT_TRUE(d.btnNaechstes->isVisibleTo(&d));
    EXPECT_EQ(d.lblArtNrWert->text(), MIT_BILDERN);
    EXPECT_TRUE(tabSichtbar(d.tsSkizze));
    EXPECT_TRUE(tabSichtbar(d.tsInstallationsbeschreibung));
    EXPECT_FALSE(d.imgProdBeschrFoto->pixmap().isNull());
    EXPECT_FALSE(d.imgProdbeschrSkizze->pixmap().isNull());
    EXPECT_TRUE(d.lblPreis->isVisibleTo(&d));
    EXPECT_TRUE(d.lblPreisVal->text().contains(QLatin1Char(',')));
    EXPECT_EQ(d.TExtgeamt->currentWidget(), d.tsAusschreibungstext);
    // The example buttons lie on a tab that is not in front: hidden means hidden by the dialog.
    EXPECT_TRUE(d.btnInstallZuruek->isHidden());
    EXPECT_FALSE(d.btnInstallVor->isHidden());
    d.btnInstallVorClick();
    EXPECT_EQ(d.lblInstBspBeschreibung->text(), QStringLiteral("Einbaubeispiel Kälte"));
    EXPECT_FALSE(d.btnInstallZuruek->isHidden());

    // The photograph enlarged, closed by a click, and enlarged anew.
    klicke(d.imgProdBeschrFoto);
    EXPECT_TRUE(d.isGrossBildSichtbar());
    EXPECT_FALSE(d.getBtnOK()->isVisibleTo(&d));
    d.schliesseGrossBild();
    EXPECT_FALSE(d.isGrossBildSichtbar());
    EXPECT_TRUE(d.getBtnOK()->isVisibleTo(&d));
    klicke(d.imgProdBeschrFoto);
    EXPECT_TRUE(d.isGrossBildSichtbar());
    d.schliesseGrossBild();

    // A link opens its drawing on the maker's server.
    d.oeffneKundenzeichnung(1);
    ASSERT_EQ(geoeffnet.size(), 1);
    EXPECT_TRUE(geoeffnet.first().endsWith(QStringLiteral("/Kundenzeichnung_8306020.dxf")));

    d.btnNaechstesClick();
    EXPECT_TRUE(d.btnVorherig->isVisibleTo(&d));
    EXPECT_TRUE(d.btnNaechstes->isVisibleTo(&d));
    EXPECT_EQ(d.lblArtNrWert->text(), STATION);
    d.btnNaechstesClick();
    EXPECT_FALSE(d.btnNaechstes->isVisibleTo(&d));
    // Without sketch and examples their tabs are hidden, and the photograph cannot be enlarged.
    EXPECT_FALSE(tabSichtbar(d.tsSkizze));
    EXPECT_FALSE(tabSichtbar(d.tsInstallationsbeschreibung));
    EXPECT_TRUE(d.btnInstallVor->isHidden());
    EXPECT_TRUE(d.imgProdBeschrFoto->pixmap().isNull());
    d.imgProdBeschrFotoClick();
    EXPECT_FALSE(d.isGrossBildSichtbar());
    EXPECT_TRUE(env.dialoge->aufrufe.isEmpty());
}

TEST_F(Produktinfo, ASingleArticleOffersNoBrowsing) {
    TfrmMainProduktinfos d(nullptr);
    d.ladeListe(liste({STATION}));
    d.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(d.btnVorherig->isVisibleTo(&d));
    EXPECT_FALSE(d.btnNaechstes->isVisibleTo(&d));
}

TEST_F(Produktinfo, TheSearchListFindsArticlesWithEveryWordOneAfterAnother) {
    TfrmMainProduktinfosUebersicht d(nullptr);
    d.FormCreate();
    d.show();
    QCoreApplication::processEvents();
    const t_ArrQuiranProduktinfoArtikel& artikel = d.getArtikel();
    ASSERT_GT(artikel.size(), 2);
    EXPECT_EQ(d.lviArtikel->topLevelItemCount(), 2 * artikel.size());
    // Nothing selected: no article, and the info button opens nothing.
    EXPECT_EQ(d.gewaehlterArtikel(), artikel.size());
    d.btnProduktinfoClick();

    // Two words in any order and case, each in the number or a short text.
    const auto passt = [](const t_QuiranProduktinfoArtikel& a, const QStringList& woerter) {
        for (const QString& w : woerter)
            if (!a.ArtikelNr.contains(w, Qt::CaseInsensitive) &&
                !a.Kurztext1.contains(w, Qt::CaseInsensitive) &&
                !a.Kurztext2.contains(w, Qt::CaseInsensitive))
                return false;
        return true;
    };
    const QStringList woerter{QStringLiteral("200"), QStringLiteral("nivro")};
    QList<int> treffer;
    for (int i = 0; i < artikel.size(); ++i)
        if (passt(artikel.at(i), woerter))
            treffer.append(i);
    ASSERT_GE(treffer.size(), 2);
    d.edtSuche->setText(QStringLiteral("NIVRO 200"));
    d.btnSuchenClick();
    EXPECT_EQ(d.gewaehlterArtikel(), treffer.at(0));
    d.btnWeiterClick();
    EXPECT_EQ(d.gewaehlterArtikel(), treffer.at(1));
    // Past the last hit the search says so, and the position moves on.
    for (int i = 2; i < treffer.size(); ++i)
        d.btnWeiterClick();
    env.dialoge->aufrufe.clear();
    d.btnWeiterClick();
    ASSERT_EQ(env.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(env.dialoge->aufrufe.first().second, QStringLiteral("Keine entsprechenden Artikel gefunden!"));

    // Two blanks in a row make an empty word, which is nowhere.
    env.dialoge->aufrufe.clear();
    d.edtSuche->setText(QStringLiteral("nivro  200"));
    d.btnSuchenClick();
    EXPECT_EQ(env.dialoge->aufrufe.size(), 1);

    // The product information of the selected article.
    d.edtSuche->setText(MIT_BILDERN);
    d.btnSuchenClick();
    bool gezeigt = false;
    beimDialog([&](QWidget* w) {
        auto* info = qobject_cast<TfrmMainProduktinfos*>(w);
        gezeigt = info && info->lblArtNrWert->text() == MIT_BILDERN;
        static_cast<TQuiranModalForm*>(w)->btnOKClick();
    });
    d.btnProduktinfoClick();
    EXPECT_TRUE(gezeigt);
}

} // namespace
