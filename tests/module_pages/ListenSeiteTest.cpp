/*
 * Tests the base class of list pages through a minimal page over a plain list of numbers. The test
 * page binds one number field to the list and supplies the overrides through which the base reads,
 * extends and shortens it. Typing runs through the binding into the list, and deleting runs
 * through the base's guard before an element is removed. The page doesn't own its list, so each
 * test declares the list before the page.
 */
#include "../heating_pages/SeitenTestSupport.h"

#include "shell/QuiranSeitenBasis.h"

#include <QLabel>
#include <vector>

namespace {

// A module's list: a value of the page and elements that the page shows as rows.
struct TListe {
    double wert = 0.0;
    QList<int> elemente{1, 2};
    // Stores without limits or correction, and the return value reports that no dialogue is
    // needed.
    t_DialogueForPermission setWert(double v) {
        wert = v;
        return keinDialog;
    }
};

// A list page over such a list, without a table of rows (the rows are the row base's own business).
class TListenTestSeite : public TQuiranListenSeite {
public:
    using TQuiranListenSeite::TLoeschSchutz;
    TListenTestSeite(TListe* liste, TLoeschSchutz schutz)
        : TQuiranListenSeite({.schrittNr = 2, .gesamtAnzahl = 3, .programmteil = KALTWASSERNETZ}),
          liste(liste) {
        loeschSchutz = schutz;
        edtWert = neueZahl(this, "edtWert", QRect(10, 10, 60, 21), etFloat, 1);
        // The getter copes with a missing list because values are shown without a model too. The
        // setter doesn't, and relies on the page taking no input while hatModell is false.
        bindungen().bindeZahl(
            edtWert, [this] { return this->liste ? this->liste->wert : 0.0; },
            [this](double v, bool) { return this->liste->setWert(v); }, TUebernahme::WennGeaendert);
    }
    void initTranslation() override {}
    // Opens the base's delete path to the tests, guard included.
    void loesche(int nr) { loescheElement(nr); }

    TAlignEdit* edtWert = nullptr;
    TListe* liste;
    // Counts the refreshes that include the rows, which tells a deletion carried out from a
    // refused one.
    int aufgebaut = 0;

protected:
    bool hatModell() const override { return liste != nullptr; }
    void aktualisiereSeite(bool mitListe) override {
        if (mitListe)
            ++aufgebaut;
        zeigeGebundeneWerte();
    }
    // The pointers lead into the list's own storage and hold only until an element is added or
    // removed.
    QList<void*> listenElemente() const override {
        QList<void*> r;
        for (int& e : liste->elemente)
            r.append(&e);
        return r;
    }
    void setzeZeilen(const QList<void*>&, t_MChangedPnlHeight, t_MDeleteElement,
                     t_MRefreshGesamtansicht) override {}
    // Returns the new size, which is the number of the added element counted from 1.
    int fuegeElementHinzu() override {
        liste->elemente.append(0);
        return int(liste->elemente.size());
    }
    void entferneElement(int nr) override { liste->elemente.removeAt(nr); }
};

class ListenSeite : public SeitenTest {};

TEST_F(ListenSeite, TakesInputWithoutAHeatingPlant) {
    tools->inputHeizungsanlage.reset();
    // Precondition of the test: the input must work with no heating plant in the project.
    ASSERT_EQ(tools->getHeizungsanlage(), nullptr);
    TListe liste;
    TListenTestSeite s(&liste, TListenTestSeite::TLoeschSchutz::Keiner);
    s.aktualisiere();
    s.show();
    QCoreApplication::processEvents();
    tippe(s.edtWert, QStringLiteral("12.5"));
    EXPECT_DOUBLE_EQ(liste.wert, 12.5);
    EXPECT_EQ(s.edtWert->text(), QStringLiteral("12.5"));
}

TEST_F(ListenSeite, WithoutItsModelTakesNothing) {
    TListenTestSeite s(nullptr, TListenTestSeite::TLoeschSchutz::Keiner);
    s.aktualisiere();
    s.show();
    QCoreApplication::processEvents();
    // The page is built directly here, so the recording of setter calls is connected by hand.
    s.bindungen().beiSetter = [this](const QObject* c, bool) { setter.append(c->objectName()); };
    tippe(s.edtWert, QStringLiteral("3"));
    EXPECT_TRUE(setter.isEmpty());
}

// Without a guard even the last element goes. With it, a single element stays, an index of -1
// deletes nothing, and index 1 of two is removed as usual.
TEST_F(ListenSeite, TheDeleteGuardIsThePagesChoice) {
    const struct {
        TListenTestSeite::TLoeschSchutz schutz;
        int nr;
        QList<int> vorher, nachher;
    } faelle[] = {
        {TListenTestSeite::TLoeschSchutz::Keiner, 0, {1}, {}},
        {TListenTestSeite::TLoeschSchutz::Keiner, 1, {1, 2}, {1}},
        {TListenTestSeite::TLoeschSchutz::LetztesBleibt, 0, {1}, {1}},
        {TListenTestSeite::TLoeschSchutz::LetztesBleibt, -1, {1, 2}, {1, 2}},
        {TListenTestSeite::TLoeschSchutz::LetztesBleibt, 1, {1, 2}, {1}},
    };
    // Compared as std::vector: Qt's comparison of an empty list hands memcmp a null pointer.
    const auto alsVektor = [](const QList<int>& l) { return std::vector<int>(l.begin(), l.end()); };
    for (const auto& f : faelle) {
        TListe liste;
        liste.elemente = f.vorher;
        TListenTestSeite s(&liste, f.schutz);
        s.loesche(f.nr);
        EXPECT_EQ(alsVektor(liste.elemente), alsVektor(f.nachher)) << f.nr << " of " << f.vorher.size();
        // Deleting rebuilds the rows; a refused one leaves them.
        EXPECT_EQ(s.aufgebaut, alsVektor(f.vorher) == alsVektor(f.nachher) ? 0 : 1);
    }
}

} // namespace
