#pragma once

// A run of the program on the sample product database, German language and number settings, with the
// program's factories of every part manager, the database and the printout installed.

#include "common/DatenbankRahmen.h"
#include "common/Quiran4Zeilen.h"
#include "heating/HeizungTestSupport.h"

#include "database/quiranDatabase.h"
#include "database/quiranPelm.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/HeizungsanlageMsrOptionen.h"
#include "modules/ModulFabriken.h"
#include "modules/NurEntgasungBerechnung.h"
#include "output/QuiranAusdruckDaten.h"
#include "shell/Quiran4Abbildung.h"
#include "shell/QuiranSeitenRegister.h"

#include <QDir>

class ModulTest : public HeizungTest {
protected:
    // A new project that takes the part from the new-project template, as the navigation adds it.
    TQuiranProgrammteilBerechnung* ausVorlage(t_enumProgrammteil teil) {
        tools->neuesProjekt();
        bool regionGleich = true;
        tools->integriereDaten(programmteilInfo(teil)->key, regionGleich, false, false);
        return tools->getProgrammteil(teil);
    }
    // The manager M of part teil from the new-project template.
    template <class M> M* teilAusVorlage(t_enumProgrammteil teil) {
        return dynamic_cast<M*>(ausVorlage(teil));
    }
    // The manager M of part teil built from the content of its element, stored (false) or from a template
    // (true), in the part's slot, which is empty while the manager is built.
    template <class M>
    M* teilAusInhalt(t_enumProgrammteil teil, const QString& inhalt, bool starteAnwendung) {
        std::unique_ptr<TQuiranProgrammteilBerechnung>& feld = *tools->managerFeld(teil);
        feld.reset();
        feld = std::make_unique<M>(tools, starteAnwendung, inhalt);
        return dynamic_cast<M*>(feld.get());
    }
    TNurEntgasungBerechnung* entgasungAusVorlage() {
        return teilAusVorlage<TNurEntgasungBerechnung>(NUR_ENTGASUNG);
    }
    TNurEntgasungBerechnung* entgasung(const QString& inhalt, bool starteAnwendung) {
        return teilAusInhalt<TNurEntgasungBerechnung>(NUR_ENTGASUNG, inhalt, starteAnwendung);
    }

    // Outside the offer-database mode the part m writes no record and does not even open the offer
    // database.
    void pruefeOhneAngebotsdatenbank(TQuiranProgrammteilBerechnung* m) {
        ASSERT_FALSE(tools->pelmVersion);
        EXPECT_FALSE(m->saveInPelm(1, 2, QStringLiteral("Schule"), false, false));
        EXPECT_FALSE(QDir(tools->userDir).exists(PELM_SQLITE_DATEI));
    }

    TDatenbankRahmen rahmen{[](TQuiranFabriken& f) {
        f.druck = [](TQuiranTools* t) { return std::make_unique<TQuiranAusdruckDaten>(t); };
        installiereModulFabriken(f);
    }};
};

// The tests of the manager M of part TEIL.
template <class M, t_enumProgrammteil TEIL> class TeilTest : public ModulTest {
protected:
    M* ausVorlage() { return teilAusVorlage<M>(TEIL); }
    M* ausInhalt(const QString& inhalt, bool starteAnwendung) {
        return teilAusInhalt<M>(TEIL, inhalt, starteAnwendung);
    }
};

// The element of the part bereich that the conversion of a predecessor project's rows makes; the test
// fails where it makes none.
inline void quiran4Element(const t_Arr_Quiran4_Eigenschaften& zeilen, const QString& bereich,
                           QString& inhalt) {
    const QString teile = TVizuruz::contentOfXmlTag(
        XmlProjekt::programmteile,
        TVizuruz::contentOfXmlTag(XmlProjekt::xml, quiran4ProgrammteileXML(zeilen), false), false);
    inhalt = TVizuruz::contentOfXmlTag(bereich, teile, false);
    ASSERT_FALSE(inhalt.isEmpty()) << teile.toStdString();
}

// A predecessor project's result as a part stores it: one vessel of type typ with volumen litres.
inline QString quiran4ErgebnisXml(const char* typ, int volumen) {
    return QStringLiteral("<quiran4Ergebnis><vorhanden>1</vorhanden><typ>%1</typ><volumen>%2</volumen>"
                          "<anzahl>1</anzahl></quiran4Ergebnis>")
        .arg(QLatin1String(typ))
        .arg(volumen);
}
// The result a part's manager hands on is that one vessel.
inline void pruefeQuiran4Ergebnis(const t_quiran4Ergebnis& q, const char* typ, int volumen) {
    EXPECT_TRUE(q.Vorhanden);
    EXPECT_EQ(q.Typ, QLatin1String(typ));
    EXPECT_EQ(q.Volumen, volumen);
    EXPECT_EQ(q.Anzahl, 1);
}

// The element a part's manager stores begins with anfang and holds every one of stuecke.
inline void pruefeElement(const QString& xml, const char* anfang,
                          std::initializer_list<const char*> stuecke) {
    ASSERT_TRUE(xml.startsWith(QString::fromUtf8(anfang))) << xml.left(200).toStdString();
    for (const char* stueck : stuecke)
        EXPECT_TRUE(xml.contains(QString::fromUtf8(stueck))) << stueck;
}

// The values the degassing-only part's input is expected to hold.
struct TEntgasungSoll {
    double inhalt;
    qint8 druckhaltung;
    double ruecklauf;
    double frostschutz;
    double mindestbetrieb;
    double ansprech;
    double anlagenend;
    bool trinkwassernetz;
};
inline void pruefeEntgasungswerte(const t_NurEntgasungWerte& w, const TEntgasungSoll& soll) {
    EXPECT_DOUBLE_EQ(w.inhalt, soll.inhalt);
    EXPECT_EQ(w.druckhaltungGewaehlt, soll.druckhaltung);
    EXPECT_DOUBLE_EQ(w.ruecklauf, soll.ruecklauf);
    EXPECT_DOUBLE_EQ(w.frostschutz, soll.frostschutz);
    EXPECT_DOUBLE_EQ(w.mindestbetrieb, soll.mindestbetrieb);
    EXPECT_DOUBLE_EQ(w.ansprech, soll.ansprech);
    EXPECT_DOUBLE_EQ(w.anlagenend, soll.anlagenend);
    EXPECT_EQ(w.trinkwassernetz, soll.trinkwassernetz);
}

// The article numbers of an article list, group after group.
inline QStringList artikelnummern(const t_ArrQuiranInputDatanormArtikel& liste) {
    QStringList res;
    for (const auto& gruppe : liste)
        for (const auto& a : gruppe.DatanormBereich)
            res << a.Artikelnummer;
    return res;
}

// The filling temperatures of a filling-pressure table, row after row.
inline QList<double> temperaturen(const t_arrFuelldruck& tabelle) {
    QList<double> res;
    for (const t_Fuelldruckelement& z : tabelle)
        res << z.fuelltemperatur;
    return res;
}

// The article numbers of one group of an article list: area bereich, number nr.
inline QStringList artikelDerGruppe(const t_ArrQuiranInputDatanormArtikel& liste,
                                    t_enumDatanormBereich bereich, int nr) {
    QStringList res;
    for (const auto& gruppe : liste)
        if (gruppe.Bereich == bereich && gruppe.NrIfNeeded == nr)
            for (const auto& a : gruppe.DatanormBereich)
                res << a.Artikelnummer;
    return res;
}

// The user's choice in a degassing sizing: the measuring and control options of its unit. waehle makes a
// choice other than the proposed one; both give the choice as stored.
inline THeizungsanlageMsrOptionen* msrOptionen(const TAusdehnungAuslegung& a) {
    return a.getMsrMAG() ? a.getMsrMAG() : a.getMsrDS();
}
inline QString wahl(const TAusdehnungAuslegung& a) {
    const THeizungsanlageMsrOptionen* m = msrOptionen(a);
    return m ? m->createXML() : QString();
}
inline QString waehle(TAusdehnungAuslegung& a) {
    if (THeizungsanlageMsrOptionen* m = msrOptionen(a))
        m->setWasserzaehler(MSR_WASSERZAEHLER_OHNE);
    return wahl(a);
}

// Chooses the last vessel the sizing offers, unlike its proposal where it offers more than one; the choice
// made.
inline int waehleLetztes(TAusdehnungAuslegung& a) {
    a.setMagWahl(int(a.magArrayErgebnis().size()) - 1);
    return a.getMagWahl();
}

// a stands, is the sizing the part's result shows (ergebnis) and has a result for the area of use
// einsatzbereich.
inline void pruefeErgebnisAuslegung(TAusdehnungAuslegung* a, TAusdehnungAuslegung* ergebnis,
                                    qint8 einsatzbereich) {
    ASSERT_TRUE(a);
    EXPECT_EQ(ergebnis, a);
    EXPECT_TRUE(a->isErgebnisVorhanden());
    EXPECT_EQ(a->getEinsatzbereich(), einsatzbereich);
}

// The result's dirt separators: one for the circuit, the others for the generators numbered erzeuger.
inline void pruefeAbscheider(const t_EntschlammungArray& abscheider, const QList<int>& erzeuger) {
    int netz = 0;
    QList<int> fuerErzeuger;
    for (const t_Entschlammung& e : abscheider) {
        if (e.Bereich == ABSICHERUNG_SYSTEM_NETZ)
            ++netz;
        else
            fuerErzeuger << e.ErzeugerNrIfNeeded;
    }
    EXPECT_EQ(netz, 1);
    EXPECT_EQ(fuerErzeuger, erzeuger);
}

// The content of an input element of the degassing part.
inline QString entgasungsEingabe(const QString& werte) {
    return QStringLiteral("<eingabe>%1</eingabe>").arg(werte);
}
