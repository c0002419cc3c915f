#pragma once

// A heating plant on the sample product database, German number settings, for the manager's tests.

#include "HeizungTestSupport.h"
#include "common/DatenbankRahmen.h"
#include "database/quiranDatabase.h"
#include "heating/AusdehnungAuslegung.h"

#include <QStringList>

class BerechnungDbTest : public HeizungTest {
protected:
    // A calculated plant of one generator; ansprech 0 keeps the proposed safety-valve pressure.
    TAusdehnungBerechnung* berechnet(int leistung, double ansprech = 0.0) {
        TAnlagenVorlage vorlage;
        vorlage.erzeugerLeistung = leistung;
        auto* m = anlage(vorlage);
        if (ansprech > 0.0)
            m->getDruecke()->setAnsprech(ansprech, false);
        m->berechneLoesung(false, false);
        return m;
    }

    // The article numbers of a list, group by group.
    static QList<QStringList> nummern(const t_ArrQuiranInputDatanormArtikel& liste) {
        QList<QStringList> res;
        for (const auto& gruppe : liste) {
            QStringList g;
            for (const auto& a : gruppe.DatanormBereich)
                g << a.Artikelnummer;
            res << g;
        }
        return res;
    }
    static const t_QuiranInputDatanormArtikel* finde(const t_ArrQuiranInputDatanormArtikel& liste,
                                                     const QString& nummer) {
        for (const auto& gruppe : liste)
            for (const auto& a : gruppe.DatanormBereich)
                if (a.Artikelnummer == nummer)
                    return &a;
        return nullptr;
    }

    TDatenbankRahmen rahmen;
};
