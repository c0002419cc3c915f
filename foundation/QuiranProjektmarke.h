#pragma once

// The mark of a project open in this program, and the rule of what an opening does where another
// program has the project open. The mark is the lock file PROJEKT_OFFEN_DATEI in the project's folder
// (foundation/QuiranSperrdatei.h): it stands while this program has the project open, and a live
// holder's lock on it holds whichever path, mount or process-id namespace another program sees.
//
// An opening takes the mark before anything is asked or read, so that of two programs opening one
// project at once one holds it and the other asks. Where no mark can be made (a folder this program
// may not write, a full disk) the mark that stands there is read all the same. Another running
// program's mark, or one that is no plain file, is named and the user asked; No opens nothing. A
// program that opened with Yes beside a holder of this machine takes the mark the moment that holder
// gives it up; one of another machine, whose life cannot be told from here, is taken over at once.

#include <QLatin1String>
#include <QString>

#include <functional>
#include <memory>

class QTimer;
class TSperrdatei;

// The lock file in a project folder that marks the project as open in a running program.
inline constexpr QLatin1String PROJEKT_OFFEN_DATEI{".quiran-offen"};

class TProjektmarke {
public:
    TProjektmarke();
    // The mark goes with the object.
    ~TProjektmarke();
    TProjektmarke(const TProjektmarke&) = delete;
    TProjektmarke& operator=(const TProjektmarke&) = delete;

    // Whether the project in the folder ordner is to be opened, asking the user where another running
    // program holds its mark or the mark is no plain file; offenBleibt is the sentence that ends a
    // refusal's message (what stays open). The mark taken for the opening waits for markiere(), which
    // makes it the project's, or verwirfVorgemerkte(). True also where the folder cannot be looked at:
    // the load that follows names why.
    bool vorDemOeffnen(const QString& ordner, const QString& offenBleibt);
    // The project in ordner is open here now (read or written there): the mark taken before its opening
    // becomes the project's, or one is taken now. Where another program of this machine holds it, it is
    // taken as soon as that one gives it up; where none can be made, the project stays unmarked.
    void markiere(const QString& ordner);
    // The mark taken by vorDemOeffnen goes unless markiere took it.
    void verwirfVorgemerkte();
    // The project's mark goes (and the wait for another holder ends): the project was closed, or its
    // folder is renamed or moved, to be marked again there.
    void gibFrei();
    // Whether this program holds the mark of the project it has open.
    bool haelt() const;

    // Called by each opening right before it takes the mark, with the project folder; tests hold an
    // opening there to meet another program's opening at that step. An empty function for none.
    static void setzeVorDemNehmen(std::function<void(const QString& ordner)> haken);

private:
    void versucheWieder();

    std::unique_ptr<TSperrdatei> offen;
    std::unique_ptr<TSperrdatei> vorgemerkt;
    std::unique_ptr<QTimer> warten;
};
