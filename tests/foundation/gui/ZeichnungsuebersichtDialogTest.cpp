#include "common/TestSupport.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranProgrammteil.h"
#include "foundation/QuiranTools.h"
#include "foundation/gui/Zeichnungsuebersicht.h"
#include "foundation/whandle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>

namespace {

class TZeichnungsDatenbank : public TQuiranDAL {
public:
    explicit TZeichnungsDatenbank(TQuiranTools* t) { addObj(t); }
    QString getKundenzeichnung(const QString&) override { return QStringLiteral("KZ_1"); }
};

class TArtikelTeil : public TQuiranProgrammteilBerechnung {
public:
    explicit TArtikelTeil(TQuiranTools* t) { addObj(t); }
    QString createXML() override { return QString(); }
    t_ArrQuiranInputDatanormArtikel aktuelleArtikelliste(bool nurQuiranArtikel) override {
        nurQuiran = nurQuiranArtikel;
        t_InnerArrQuiranInputDatanorm g;
        g.DatanormBereich.append({QStringLiteral("8306045"), 1, {}, 0, false, {}});
        return {g};
    }
    bool nurQuiran = false;
};

class ZeichnungsuebersichtDialog : public ::testing::Test {
protected:
    void SetUp() override {
        TQuiranFabriken f;
        f.database = [](TQuiranTools* t) { return std::make_unique<TZeichnungsDatenbank>(t); };
        setQuiranFabriken(std::move(f));
        tools = umgebung.starteDienste();
        auto teil = std::make_unique<TArtikelTeil>(tools);
        heizung = teil.get();
        *tools->managerFeld(HEIZUNGSANLAGE) = std::move(teil);
        setShellOeffner([this](const QUrl& ziel, const QString&, const QString&) {
            geoeffnet << ziel.toLocalFile();
            return 33;
        });
    }
    void TearDown() override {
        setShellOeffner(nullptr);
        umgebung.beendeDienste();
        setQuiranFabriken({});
    }

    // Runs the overview and answers its save dialog with name (an empty name cancels it).
    bool speichere(const QString& name, t_AusdruckOptionen& optionen) {
        vorschlag.clear();
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            vorschlag = dialog->selectedFiles().value(0);
            if (name.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(name);
            static_cast<QDialog*>(dialog)->accept();
        });
        // A dialog that did not take the answer must not hold the test forever.
        QTimer wachhund;
        wachhund.setSingleShot(true);
        QObject::connect(&wachhund, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        wachhund.start(10000);
        return saveZeichnungsuebersichtHtml(nullptr, tools, HEIZUNGSANLAGE, optionen);
    }

    TQuiranTestUmgebung umgebung;
    TQuiranTools* tools = nullptr;
    TArtikelTeil* heizung = nullptr;
    QStringList geoeffnet;
    QString vorschlag;
    QTemporaryDir dir;
};

TEST_F(ZeichnungsuebersichtDialog, SavesWithExtensionAndOpensThePage) {
    t_AusdruckOptionen optionen;
    optionen.nummer = QStringLiteral("P-7");
    ASSERT_TRUE(speichere(dir.filePath(QStringLiteral("uebersicht")), optionen));
    EXPECT_TRUE(vorschlag.endsWith(QStringLiteral("/P-7")));
    EXPECT_TRUE(optionen.nurQuiranArtikel);
    EXPECT_TRUE(heizung->nurQuiran);
    const QString datei = dir.filePath(QStringLiteral("uebersicht.htm"));
    EXPECT_TRUE(QFileInfo(datei).isFile());
    EXPECT_EQ(geoeffnet, QStringList{datei});
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A name that already holds ".htm" is kept as it stands.
    geoeffnet.clear();
    ASSERT_TRUE(speichere(dir.filePath(QStringLiteral("a.htm.txt")), optionen));
    EXPECT_EQ(geoeffnet, QStringList{dir.filePath(QStringLiteral("a.htm.txt"))});
}

TEST_F(ZeichnungsuebersichtDialog, CancelOrRefusedOverwriteWritesNothing) {
    t_AusdruckOptionen optionen;
    EXPECT_FALSE(speichere(QString(), optionen));
    EXPECT_TRUE(geoeffnet.isEmpty());

    const QString datei = dir.filePath(QStringLiteral("da.htm"));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    const struct {
        int antwort;
        bool geschrieben;
    } faelle[] = {{mrNo, false}, {mrCancel, false}, {mrYes, true}};
    for (const auto& fall : faelle) {
        umgebung.dialoge->aufrufe.clear();
        umgebung.dialoge->antworten({fall.antwort});
        geoeffnet.clear();
        EXPECT_EQ(speichere(datei, optionen), fall.geschrieben);
        ASSERT_EQ(umgebung.dialoge->aufrufe.size(), 1);
        EXPECT_EQ(umgebung.dialoge->aufrufe[0].first, QStringLiteral("bestaetigung"));
        EXPECT_EQ(umgebung.dialoge->aufrufe[0].second,
                  QStringLiteral("Datei exisitiert bereits.\r\nÜberschreiben?"));
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll() == "alt", !fall.geschrieben);
        EXPECT_EQ(geoeffnet.size(), fall.geschrieben ? 1 : 0);
    }
}

TEST_F(ZeichnungsuebersichtDialog, FailedWriteOpensNothing) {
    t_AusdruckOptionen optionen;
    const QString ordner = dir.filePath(QStringLiteral("x.htm"));
    ASSERT_TRUE(QDir().mkpath(ordner));
    umgebung.dialoge->antworten({mrYes});
    // The dialog hands back "x"; the overview's own extension then names the folder.
    EXPECT_FALSE(speichere(dir.filePath(QStringLiteral("x")), optionen));
    EXPECT_TRUE(geoeffnet.isEmpty());
    ASSERT_FALSE(umgebung.dialoge->aufrufe.isEmpty());
    EXPECT_EQ(umgebung.dialoge->aufrufe.last().first, QStringLiteral("fehler"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
