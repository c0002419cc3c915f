#pragma once

// The imprint: the contact data of the equipment maker and of the technical contact, read from the
// file "impressum.ini" in the program's data folder.

#include "shell/QuiranModalForm.h"

#include <QList>
#include <QString>

class QGridLayout;
class QLabel;

// One block of the imprint as the configuration holds it; empty fields are not shown.
struct TImpressumBlock {
    QString name;
    QString adresse;
    QString telefon;
    QString fax;
    QString email;
    QString web;
    QString handelsregister;
    QString registergericht;
    QString sitz;
    QString komplementaer;
};

struct TImpressumDaten {
    TImpressumBlock hersteller;
    TImpressumBlock technik;
};

// Reads the imprint file; missing file or keys give empty fields.
TImpressumDaten leseImpressum(const QString& datei);
// The address a web entry opens: http and https only, "https://" put in front of a bare host name;
// empty for anything else.
QString impressumWebadresse(const QString& web);

class TfrmMainImpressum : public TQuiranModalForm {
    Q_OBJECT
public:
    explicit TfrmMainImpressum(QWidget* AOwner);
    ~TfrmMainImpressum() override;

    static int openFormular(QWidget* AOwner);

    // The click handlers of the e-mail and web entries and of the logo.
    void oeffneEmail(const QString& adresse);
    void oeffneWeb(const QString& adresse);
    void imgLogoClick();

protected:
    void initFormularGroesse() override;
    void initTranslation() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void baueBlock(QGridLayout* raster, const TImpressumBlock& block, const QString& titel, bool firma);

    TImpressumDaten daten;
    QLabel* imgLogo = nullptr;
    QWidget* pnlKontakte = nullptr;
};
