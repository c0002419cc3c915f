#pragma once

#include "foundation/QuiranArtikelliste.h"
#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QLatin1String>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

class TPelmKopfdatenSchreiber;
class TQuiranTools;

// The number format of the program's chosen language (German without settings and for the text-id
// display, whose defaults are German). Every document and every text that goes into one shows its
// numbers as the language of its texts writes them, whatever locale the desktop runs in.
QLocale ausgabeLocale(const TQuiranTools* tools);

// Base of every domain object: it carries the one program-services object of the run and offers
// text lookup, the limit check of input values, dialogue records and the debug console.
class TQuiranBLL {
public:
    TQuiranBLL() = default;
    virtual ~TQuiranBLL();

    TQuiranBLL(const TQuiranBLL&) = delete;
    TQuiranBLL& operator=(const TQuiranBLL&) = delete;

    // Every subclass constructor calls this first with the tools object it was given.
    void addObj(TQuiranTools* toolsObject);

    QString getLocalizedString(int id, const QString& description) const;
    QString getLocalizedString(const t_LocalizedString& localized) const;
    static QString getLocalizedString(int id, const QString& description, const TQuiranTools* tools);
    static QString getLocalizedString(const t_LocalizedString& localized, const TQuiranTools* tools);
    // A value's name as it stands inside a sentence of the user's language ("Hodnota <W> …"): German
    // writes it as its label does; the other languages write a label's capital as a small letter inside
    // a sentence, unless the name begins with a symbol or abbreviation ("STB", "DN 20", "pe"). A sentence
    // whose text has no row of the user's language stands in German, and so does the name in it:
    // satzUebersetzt tells whether the sentence found its row.
    static QString nameImSatz(const QString& name, bool satzUebersetzt, const TQuiranTools* tools);

    // Clamps value into grenzen (tolerance 1e-9) and reports a correction as a message. A NaN passes
    // no limit: it is replaced by the lower bound and reported like a value below it.
    static t_DialogueForPermission checkGrenzen(const TQuiranTools* tools, const t_Wertgrenzen& grenzen,
                                                double& value, quint8 WithDecimals,
                                                const t_LocalizedString& localizedStringOfValue,
                                                const t_LocalizedString& localizedStringOfUnit);

    static t_DialogueForPermission setzeDialog(const QString& translation, bool isItJustAMessage);
    // A question whose Yes deletes or overwrites something: No comes first.
    static t_DialogueForPermission setzeZerstoerendeFrage(const QString& translation);

    static void writelnQuiran(const TQuiranTools* tools, const QString& text, bool rechterBereich);
    void writelnQuiran(const QString& text, bool rechterBereich = false) const;

    QString getLocalizedVerdampfung(const QString& x, const QString& y) const;

    // The TQuiranTools instance; never owned.
    TQuiranTools* tools = nullptr;

    // A stored value of an object read from a project file: its element, how to read it, the limits its
    // setter keeps, the setter, and what the user knows it as where the load tells that it moved.
    struct t_GrenzWert {
        QLatin1String tag;
        std::function<double()> lesen;
        t_Wertgrenzen grenzen;
        std::function<void(double)> setzen;
        t_Ladewert wert;
    };

protected:
    t_DialogueForPermission checkGrenzen(const t_Wertgrenzen& grenzen, double& value, quint8 WithDecimals,
                                         const t_LocalizedString& localizedStringOfValue,
                                         const t_LocalizedString& localizedStringOfUnit) const;
    // Each value in turn, read afresh (a setter before may have moved it): one outside its limits as
    // checkGrenzen finds it (NaN included) is handed to its setter brought within them (the nearest
    // limit; NaN the lower one), so that the setter's rules and follow-ups apply as to a typed value, and
    // reported as moved, with its stored figure and the one the setter kept, under bereich
    // (meldeVerschobenenWert). A value within its limits is left alone, so that the setters' follow-ups
    // never touch a sound project.
    void bringeInGrenzen(const t_LocalizedString& bereich, const QList<t_GrenzWert>& werte) const;
    int scale(int value) const;
};

// A text in one language; language number 0 and code "DE" mark the German source text.
struct t_QuiranLngTranslation {
    QString Uebersetzung;
    int Sprach_KZ = 0;
    QString Sprache;
};

struct t_QuiranTranslation {
    int ID = 0;
    t_QuiranLngTranslation uebersetzung;
};
using t_ArrQuiranTranslation = QList<t_QuiranTranslation>;

// Base of the database access object: what the foundation itself asks of the product database.
class TQuiranDAL : public TQuiranBLL {
public:
    ~TQuiranDAL() override;

    // The texts of one language of the text table, in the order the database returns them.
    virtual t_ArrQuiranTranslation initTranslation(int sprachkuerzel);
    virtual void destroyTranslations(t_ArrQuiranTranslation& trans);
    // Forgets the cached price of the plain make-up set.
    virtual void clearAll();
    // The customer drawing of an article (its file name); empty when it has none.
    virtual QString getKundenzeichnung(const QString& Artikel_Nr);
    // The two short texts of an article's tender texts, its presets filled in; empty texts when unknown.
    virtual QStringList datanormKurztexte(const QString& Artikelnummer, const QStringList& vorgaben);
    // The region (and with it the price list) has changed: every cached price is stale.
    virtual void regionGeaendert();

    // The offer database's header writer; nullptr where there is no offer database.
    virtual TPelmKopfdatenSchreiber* pelmKopfdatenSchreiber();
};

// The domain base object of a run: it owns the program-services object. Created in main after the
// application object and destroyed before it, never as a static object.
struct t_QuiranProgrammModi;

class TQuiranLauf {
public:
    TQuiranLauf();
    explicit TQuiranLauf(const t_QuiranProgrammModi& modi);
    ~TQuiranLauf();

    TQuiranLauf(const TQuiranLauf&) = delete;
    TQuiranLauf& operator=(const TQuiranLauf&) = delete;

    TQuiranTools* tools() const;

private:
    TQuiranBLL* globalBLL = nullptr;
};
