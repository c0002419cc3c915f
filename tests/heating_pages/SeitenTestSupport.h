#pragma once

// The heating-plant pages on a heating plant of the program's services: pages shown on their own, typing
// as a user types, a log of every setter the pages call, and stand-ins for the managers of other parts.

#include "heating/HeizungTestSupport.h"

#include "foundation/QuiranProgrammteil.h"
#include "foundation/gui/AlignEdit.h"
#include "heating/AusdehnungSeitenPartner.h"
#include "shell/QuiranEingabeBindung.h"
#include "shell/QuiranModalForm.h"
#include "shell/QuiranRadGridElement.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranMainHilfetext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// A manager of another part that offers pressures, requirements and a water reserve to the shared pages.
class TFremderTeil : public TQuiranProgrammteilBerechnung,
                     public TDrueckeTeil,
                     public TAnforderungenTeil,
                     public TWasservorlageTeil,
                     public TWasservorlageSystem {
public:
    TFremderTeil(TQuiranTools* tools, t_enumProgrammteil teil);
    QString createXML() override { return QString(); }
    TAusdehnungDruecke* getDruecke() const override { return druecke.get(); }
    TAusdehnungAnforderungen* getAnforderungen() const override { return anforderungen.get(); }
    void setNeueAnforderungen(std::unique_ptr<TAusdehnungAnforderungen> neue) override {
        anforderungen = std::move(neue);
    }
    TWasservorlageSystem* getWasservorlageSystem() const override { return const_cast<TFremderTeil*>(this); }
    double getWasservorlage() const override { return vorlage; }
    t_DialogueForPermission setWasservorlage(double value) override;
    bool isWasservorlageBekannt() const override { return bekannt; }
    void setWasservorlageBekannt(bool value) override { bekannt = value; }

    std::unique_ptr<TAusdehnungDruecke> druecke;
    std::unique_ptr<TAusdehnungAnforderungen> anforderungen;
    double vorlage = 0.5;
    bool bekannt = false;
};

class SeitenTest : public HeizungTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The page of a part shown on its own as the navigation would create it.
    template <class Seite>
    std::unique_ptr<Seite> seite(t_enumProgrammteil teil = HEIZUNGSANLAGE, bool experte = false) {
        auto s = std::make_unique<Seite>(TSeitenRahmen{
            .schrittNr = 2, .gesamtAnzahl = 7, .programmteil = teil, .withExpertenmodus = experte});
        s->resize(450, s->height());
        s->aktualisiere();
        s->show();
        QCoreApplication::processEvents();
        s->bindungen().beiSetter = [this](const QObject* c, bool p) {
            setter.append(c->objectName() + (p ? QStringLiteral("!") : QString()));
        };
        return s;
    }
    // A manager of another part in the project: one that offers its objects, or one this build carries only
    // as stored text.
    TFremderTeil* fremderTeil(t_enumProgrammteil teil);
    void teilOhneManager(t_enumProgrammteil teil);
    // Who holds the part's values: the heating plant itself, a manager of another part, or no manager.
    enum class Manager { Heizung, Partner, Keiner };
    // Which of a page's rows show for a part, the manager that holds its values and the expert mode.
    struct TSichtbarkeit {
        t_enumProgrammteil teil;
        Manager manager;
        bool experte;
        QStringList zeilen;
    };
    // Builds the page of each case refreshed, checks which of namen show and hands it to nachher; the
    // manager a case gave another part is dropped again before the next case.
    template <class Seite>
    void pruefeSichtbarkeit(const QList<TSichtbarkeit>& faelle, const QStringList& namen,
                            const std::function<void(Seite*, const TSichtbarkeit&)>& nachher = {}) {
        for (const auto& f : faelle) {
            if (f.manager == Manager::Partner)
                fremderTeil(f.teil);
            else if (f.manager == Manager::Keiner)
                teilOhneManager(f.teil);
            auto s = seite<Seite>(f.teil, true);
            s->imgExpertModeClick(f.experte);
            s->aktualisiere();
            EXPECT_EQ(sichtbar(s.get(), namen), f.zeilen)
                << f.teil << " " << int(f.manager) << " " << f.experte;
            if (nachher)
                nachher(s.get(), f);
            if (f.teil != HEIZUNGSANLAGE)
                *tools->managerFeld(f.teil) = nullptr;
        }
    }

    // Types text into the edit as a user does and leaves the field.
    static void tippe(TAlignEdit* e, const QString& text);
    // Sets a text the user could only paste, and leaves the field.
    static void fuegeEin(TAlignEdit* e, const QString& text);
    // The rows of a list page, each as the page's row class Zeile.
    template <class Zeile, class Seite> static QList<Zeile*> zeilenAls(const Seite& s) {
        QList<Zeile*> r;
        for (TfrmQuiranRadGridElement* z :
             TfrmQuiranRadGridElement::elementZeilen(s.getTable()->getPnlElementlist()))
            r.append(static_cast<Zeile*>(z));
        return r;
    }
    // The mouse enters the control, as it does before its help text shows.
    static void zeige(QWidget* w);
    // Clicks a box on its indicator, where a click always toggles it.
    static void klicke(QAbstractButton* box);
    // The names of the children of parent that are shown.
    static QStringList sichtbar(const QWidget* seite, const QStringList& namen);
    // Runs aktion while a modal dialog is open: findet answers it when it opens.
    static void beimDialog(const std::function<void(QWidget* dialog)>& findet);
    QStringList meldungen() const;
    // Adds a row through the list's button and confirms the row's editor: the class name of the editor.
    template <class Seite> static QString fuegeZeileHinzu(Seite& s) {
        QString editor;
        beimDialog([&](QWidget* d) {
            editor = d->metaObject()->className();
            static_cast<TQuiranModalForm*>(d)->btnOKClick();
        });
        s.getTable()->imgAddElementClick();
        return editor;
    }

    TfrmMainHilfetext hilfe;
    // objectName of the control, "!" appended for a call with permission.
    QStringList setter;
};
