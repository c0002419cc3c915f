#pragma once

// What the program-services object needs of the objects it owns but that higher subsystems build:
// the calculation managers of the program parts, the printout object and the updater. Those classes
// derive from the bases below, and the program installs factories for them before the services start,
// so the foundation never names a class of a higher library.

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <memory>

// The vessel or station that the predecessor program generation had chosen for a part.
struct t_quiran4Ergebnis {
    bool Vorhanden = false;
    QString Typ;
    int Volumen = 0;
    int Anzahl = 0;
};

// A vessel, station or unit the user asked for that no product fits, in the user's language: what it is
// ("Gefäß druckseitig"), why none fits, in figures (grund), and what the user of the program can change
// (rat). bereich is the article group it would have been listed in; where that group's title names the
// unit itself (the booster's vessel of one side), eigeneGruppe, and a list under that title does not
// name it again. A tender and an offer give the cause only: the advice is for the program's user.
struct t_Fehlteil {
    t_enumDatanormBereich bereich = ABSICHERUNG_SYSTEM_NETZ;
    QString was;
    QString grund;
    QString rat;
    bool eigeneGruppe = false;

    // The cause and, where there is one, the advice, as the result page and the engineer's documents
    // give them.
    QString mitRat() const { return rat.isEmpty() ? grund : grund + QLatin1Char(' ') + rat; }
    bool operator==(const t_Fehlteil&) const = default;
};

// Base of the calculation manager of one program part.
class TQuiranProgrammteilBerechnung : public TQuiranBLL {
public:
    ~TQuiranProgrammteilBerechnung() override;
    // The part's fragment: one element named by the part's area key.
    virtual QString createXML() = 0;
    // Runs once the services object holds the new manager in its part's slot, with the factory's content
    // and starteAnwendung: a manager whose inputs reach each other through the services object builds them
    // here. Nothing by default.
    virtual void nachErstellung(bool starteAnwendung, const QString& xmlString) {
        Q_UNUSED(starteAnwendung);
        Q_UNUSED(xmlString);
    }
    // Runs after nachErstellung for a part read from a project file: brings every stored input that
    // the part's setters limit within those limits and rules, through the setters themselves, and
    // reports each one that it moved with meldeVerschobenenWert, so that no page works with a value no
    // input could give. Nothing by default.
    virtual void pruefeGeladeneWerte() {}
    // Runs once every part of a project is read, for a part whose load moved a stored value: a sizing the
    // part stored was made from the values before, and no page or document may put it beside the new
    // ones, so the part sizes anew for the values in force and takes the user's choices of each stored
    // sizing over wherever the new sizing still offers them. Gives back each choice it could not keep with
    // what now stands in its place, one line each in the user's language ("Heizungsanlage: <chosen> →
    // <now>" without the part's name). Nothing by default.
    virtual QStringList legeMitGespeicherterWahlNeuAus() { return {}; }
    // Whether a stored choice of the part may have gone without any value moving, so that the part runs
    // legeMitGespeicherterWahlNeuAus on every opening (a choice from a list the part reads from outside
    // the program). False by default.
    virtual bool prueftWahlBeimOeffnen() const { return false; }
    virtual t_quiran4Ergebnis getQuiran4Ergebnis() const { return {}; }
    // Whether the chosen solution is a pressure-maintenance station, for the printout.
    virtual bool druckFuerDS() const { return false; }

    // What the sizing's air and dirt separators protect: the part's flow and return temperature, entry 0
    // the whole plant and one entry per generator (kW). False for a part whose sizing has no separators.
    // The dirt separators of some parts protect another total than the air separators (fuerEntschlammung).
    virtual bool absicherungFuerZubehoer(bool fuerEntschlammung, double& tv, double& tr,
                                         QList<double>& leistungen) const {
        Q_UNUSED(fuerEntschlammung);
        Q_UNUSED(tv);
        Q_UNUSED(tr);
        Q_UNUSED(leistungen);
        return false;
    }
    // Pump-controlled stations need individually protected generators: whether this part has generators
    // that are protected as a whole, and switching their individual protection on.
    virtual bool erzeugerOhneEinzelabsicherung() const { return false; }
    virtual void setzeEinzelabsicherung() {}

    // The part's current article list in its groups; with nurQuiranArtikel only the maker's articles.
    // Empty for a part without articles or before its first calculation.
    virtual t_ArrQuiranInputDatanormArtikel aktuelleArtikelliste(bool nurQuiranArtikel) {
        Q_UNUSED(nurQuiranArtikel);
        return {};
    }

    // What the user asked for that the last calculation found no product for, in the order the result
    // page shows the part's results: the result page and every document name each where its result would
    // stand, so that nothing wanted is left out without a word. Empty by default.
    virtual QList<t_Fehlteil> fehlendeTeile() const { return {}; }

    // Writes the part's record into the offer database (inside the store of the offer's header and
    // articles). False, and nothing written, outside the offer-database mode, for a part without a
    // record, or when the database refused it.
    virtual bool saveInPelm(int angebotID, int positionsID, const QString& projektbezeichnung,
                            bool nurQuiranArtikel, bool ueberschreiben) {
        Q_UNUSED(angebotID);
        Q_UNUSED(positionsID);
        Q_UNUSED(projektbezeichnung);
        Q_UNUSED(nurQuiranArtikel);
        Q_UNUSED(ueberschreiben);
        return false;
    }
};

// A part whose manager this build does not have: its element is carried through loading and saving
// unchanged, so that no part of a stored project is lost.
class TQuiranRohProgrammteil : public TQuiranProgrammteilBerechnung {
public:
    TQuiranRohProgrammteil(TQuiranTools* toolsObject, const QString& bereich, const QString& xmlString);
    QString createXML() override;
    QString getInhalt() const { return inhalt; }

private:
    QString bereich;
    QString inhalt;
};

// Base of the printout object.
class TQuiranAusdruckBasis : public TQuiranBLL {
public:
    ~TQuiranAusdruckBasis() override;
    virtual void druckeProjekt(t_enumProgrammteil gewaehlt, bool forDS, t_AusdruckOptionen& optionen) = 0;
};

// Base of the program's updater.
class TQuiranUpdaterBasis {
public:
    virtual ~TQuiranUpdaterBasis();
    virtual void Check(bool ForceCheck) = 0;
};

class TQuiranTools;

struct TQuiranFabriken {
    std::function<std::unique_ptr<TQuiranDAL>(TQuiranTools*)> database;
    std::function<std::unique_ptr<TQuiranAusdruckBasis>(TQuiranTools*)> druck;
    // The updater with the program's name and key and the two values of its download link.
    std::function<std::unique_ptr<TQuiranUpdaterBasis>(
        const QString& ApplicationName, const QString& ApplicationKey, char LicenseChar, quint16 LicenseID)>
        updater;
    // One per program part, indexed by t_enumProgrammteil: builds the manager from the content of the
    // part's element; starteAnwendung tells that the content came from the new-project template. A
    // list of the element that cannot be parsed is read as empty and reported with meldeLadeverlust
    // (foundation/QuiranLadeverluste.h), so that the load asks the user before the loss is saved.
    using ProgrammteilFabrik = std::function<std::unique_ptr<TQuiranProgrammteilBerechnung>(
        TQuiranTools* tools, bool starteAnwendung, const QString& xmlString)>;
    std::array<ProgrammteilFabrik, 12> programmteile;
};

// Installed by the program (and by tests) before the services object is created.
void setQuiranFabriken(TQuiranFabriken fabriken);
const TQuiranFabriken& quiranFabriken();
