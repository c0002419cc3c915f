#pragma once

#include "common/TestSupport.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "heating/AusdehnungAnforderungen.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungErzeuger.h"
#include "heating/AusdehnungSystem.h"
#include "heating/AusdehnungTemperaturen.h"
#include "modules/ModulFabriken.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

// The values of a plant as the new-project template would hand them in.
struct TAnlagenVorlage {
    int berechnungsart = EN12828;
    double vorlauf = 70.0;
    double ruecklauf = 50.0;
    double regler = 70.0;
    double stb = 75.0;
    double frostschutz = 0.0;
    double statisch = 1.0;
    int erzeugerTyp = 2;
    int erzeugerLeistung = 100;
    bool einzelabsicherung = false;
    double sonstigerInhalt = 0.0;
    double mindestbetrieb = 0.0;
    double ansprech = 0.0;

    QString xml() const;
};

// A run of the program with its settings, in which a heating plant is installed as the project's.
class HeizungTest : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        tools = umgebung.starteDienste();
        tools->starteProgramm();
        region(GERMANY);
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    void region(t_enumRegionen id) {
        tools->getSpracheinstellungen()->aendereRegion(TQuiranSpracheinstellungen::sucheRegion(id));
    }

    TAusdehnungBerechnung* anlage(const TAnlagenVorlage& vorlage = {}) {
        return installiere(vorlage.xml(), true);
    }
    TAusdehnungBerechnung* installiere(const QString& xml, bool starteAnwendung) {
        tools->inputHeizungsanlage.reset();
        tools->inputHeizungsanlage = std::make_unique<TAusdehnungBerechnung>(tools, starteAnwendung, xml);
        return tools->getHeizungsanlage();
    }

    // Saves the project numbered nummer, opens a new one, in which the part is gone, and loads the project
    // back, in which the part stands again.
    void speichereUndLadeNeu(const QString& nummer, t_enumProgrammteil teil) {
        bool erlaubnis = false;
        ASSERT_TRUE(tools->saveProject(erlaubnis, false).isItJustAMessage);
        tools->neuesProjekt();
        ASSERT_FALSE(tools->getProgrammteil(teil));
        ASSERT_TRUE(tools->ladeProjekt(nummer, QString()));
        ASSERT_TRUE(tools->getProgrammteil(teil));
    }

    TQuiranTestUmgebung umgebung;
    TQuiranTools* tools = nullptr;
};

// The same run with the managers of every part installed, so that a project opens as the program opens it.
class HeizungMitModulenTest : public HeizungTest {
protected:
    void SetUp() override {
        TQuiranFabriken f;
        installiereModulFabriken(f);
        setQuiranFabriken(std::move(f));
        HeizungTest::SetUp();
    }
    void TearDown() override {
        HeizungTest::TearDown();
        setQuiranFabriken({});
    }
};

inline bool istUngueltigerWert(const t_DialogueForPermission& d) {
    return d.haveToShow && d.isItJustAMessage && d.translation == QStringLiteral("Ungültiger Wert");
}

// A refusal that names its rule and the figure that stands after it: the rule's limit where the value
// stands on it ("Ungültiger Wert. Zulässig ist … = …"), else the figure the rule set ("… wurde nach der
// Regel … auf … gesetzt.").
inline bool nenntRegel(const t_DialogueForPermission& d) {
    return d.haveToShow && d.isItJustAMessage &&
           ((d.translation.startsWith(QStringLiteral("Ungültiger Wert. Zulässig ist ")) &&
             d.translation.contains(QStringLiteral(" = "))) ||
            (d.translation.contains(QStringLiteral(" wurde nach der Regel ")) &&
             d.translation.contains(QStringLiteral(" gesetzt."))));
}
