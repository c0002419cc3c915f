#pragma once

// A run of the program on the sample product database, German language and number settings, with a
// heating plant at hand; the printout tests build their content in it.

#include "AusdruckDump.h"
#include "heating/AusdehnungBerechnungTestSupport.h"
#include "output/QuiranAusdruckDaten.h"
#include "output/QuiranAusdruckXML.h"

#include <QLocale>

class AusdruckTest : public BerechnungDbTest {
protected:
    AusdruckTest() {
        TQuiranFabriken fabriken;
        fabriken.database = [](TQuiranTools* t) { return std::make_unique<TQuiranDatabaseAccess>(t); };
        fabriken.druck = [](TQuiranTools* t) { return std::make_unique<TQuiranAusdruckDaten>(t); };
        setQuiranFabriken(std::move(fabriken));
    }
    void SetUp() override {
        BerechnungDbTest::SetUp();
        tools->getSpracheinstellungen()->setStandardFirmenkopf(
            QStringLiteral("Wärme Nord GmbH\r\nHafenstraße 1\r\n20457 Hamburg"));
    }

    static t_AusdruckOptionen optionen() {
        t_AusdruckOptionen o;
        o.langtext = true;
        o.dimensionstext = true;
        o.preise = true;
        o.nummer = QStringLiteral("A_B_C_1");
        o.bezeichnung = QStringLiteral("Schule Nord");
        o.datum = QStringLiteral("12.12.2026");
        o.sachbearbeiter = QStringLiteral("Meier");
        o.bemerkungen = QStringLiteral("Neubau Turnhalle\nzweite Zeile\ndritte Zeile");
        return o;
    }

    // The content as text, without what changes from build to build (the program's folder and version).
    QString dump(const TAusdruckXML& x) const {
        QString text =
            ausdruckText(x.Content()).replace(tools->getPathToImageFolder(), QStringLiteral("<images>/"));
        const QString version = tools->getAktuelleVersion(true);
        if (!version.isEmpty())
            text.replace(version, QStringLiteral("<version>"));
        return text;
    }

    void englisch() {
        TQuiranSpracheinstellungen* s = tools->getSpracheinstellungen();
        s->aendereRegionUndSprache(s->getRegion(), quiranSprachen().at(2));
    }
};
