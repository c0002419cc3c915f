#pragma once

// What the vessel and the station alternatives dialogs share: the model of the dialog's alternatives, the
// buttons that change the vessels of the marked solution at once, the product information of the marked
// solution, the button that restores the predecessor's stored result, and OK, which hands the choice to
// the sizing.

#include "foundation/QuiranTools.h"
#include "shell/QuiranKnopf.h"
#include "shell/QuiranModalForm.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranMainProduktinfos.h"

#include <QList>
#include <QPushButton>
#include <QRect>

#include <functional>
#include <memory>
#include <utility>

// M is the dialog's model: makeProduktinfoList(), setQuiran4Ergebnis(bool) and closeWithOK().
template <class M> class TAlternativenDialog : public TQuiranModalForm {
public:
    explicit TAlternativenDialog(QWidget* AOwner) : TQuiranModalForm(AOwner, true) {}

    M* getModell() const { return modell.get(); }
    void btnProduktinfoClick() {
        if (modell)
            TfrmMainProduktinfos::openProduktinfos(modell->makeProduktinfoList(), this);
    }
    void btnQuiran4ErgebnisClick() {
        if (!modell)
            return;
        modell->setQuiran4Ergebnis(true);
        btnOKClick();
    }

    QPushButton* btnMagKleiner = nullptr;
    QPushButton* btnWeniger = nullptr;
    QPushButton* btnMagGroesser = nullptr;
    QPushButton* btnMehr = nullptr;
    QPushButton* btnZusaetzlich = nullptr;
    QPushButton* btnGrundauswahl = nullptr;
    QPushButton* btnProduktinfo = nullptr;
    QPushButton* btnQuiran4Ergebnis = nullptr;

protected:
    // What a vessel button does to the model, with or without the user's permission.
    using TGefaessAenderung = std::function<t_DialogueForPermission(M&, bool permissionIfNecessary)>;

    void uebernehmeEingaben() override {
        if (!modell)
            return;
        t_DialogueForPermission d = modell->closeWithOK();
        if (!suppressDialogues)
            TQuiranStandardForm::attrRequiresAuthorization(d);
    }

    static QPushButton* knopf(QWidget* parent, const char* name, const QRect& r) {
        auto* b = new TQuiranKnopf(parent);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(r);
        b->setAutoDefault(false);
        return b;
    }
    // A vessel button and its change of the model, taken on a click.
    void gefaessKnopf(QPushButton* b, TGefaessAenderung aenderung) {
        gefaessKnoepfe.append({b, std::move(aenderung)});
        connect(b, &QPushButton::clicked, this, [this, b] { aendereGefaesse(b, false); });
    }
    // The product information and the restore button take their clicks.
    void verbindeKnoepfe() {
        connect(btnProduktinfo, &QPushButton::clicked, this, [this] { btnProduktinfoClick(); });
        connect(btnQuiran4Ergebnis, &QPushButton::clicked, this, [this] { btnQuiran4ErgebnisClick(); });
    }
    // The texts of the buttons both dialogs have.
    void uebersetzeKnoepfe() {
        btnGrundauswahl->setText(getLocalizedText(484, QStringLiteral("Grundauswahl")));
        btnProduktinfo->setText(getLocalizedText(817, QStringLiteral("Produktinfo")));
        btnMagKleiner->setText(getLocalizedText(470, QStringLiteral("Gefäß kleiner")));
        btnMehr->setText(getLocalizedText(639, QStringLiteral("mehr Gefäße")));
        btnMagGroesser->setText(getLocalizedText(469, QStringLiteral("Gefäß größer")));
        btnWeniger->setText(getLocalizedText(1040, QStringLiteral("weniger Gefäße")));
        btnZusaetzlich->setText(getLocalizedText(1056, QStringLiteral("zusätzliches Gefäß")));
        btnQuiran4Ergebnis->setText(
            getLocalizedText(3215, QStringLiteral("Quiran4-Ergebnis wiederherstellen")));
    }

    // The change of the vessel button Sender under a wait cursor. A question is asked and, agreed, the
    // change repeated with permission; a message after a permitted change is shown. Then the dialog
    // shows the changed vessels.
    void aendereGefaesse(QObject* Sender, bool permissionIfNecessary) {
        if (!modell)
            return;
        t_DialogueForPermission d = keinDialog;
        {
            TSanduhr sanduhr;
            for (const auto& [b, aenderung] : gefaessKnoepfe)
                if (b == Sender)
                    d = aenderung(*modell, permissionIfNecessary);
        }
        if (suppressDialogues)
            return;
        if (!permissionIfNecessary && TQuiranStandardForm::attrRequiresAuthorization(d)) {
            aendereGefaesse(Sender, true);
            return;
        }
        if (permissionIfNecessary && d.haveToShow)
            TQuiranStandardForm::attrRequiresAuthorization(d);
        TQuiranStandardForm::setFocusOnObject(Sender);
        zeigeGeaenderteGefaesse();
    }
    virtual void zeigeGeaenderteGefaesse() = 0;

    std::unique_ptr<M> modell;

private:
    QList<std::pair<QPushButton*, TGefaessAenderung>> gefaessKnoepfe;
};
