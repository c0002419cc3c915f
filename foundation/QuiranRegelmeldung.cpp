#include "foundation/QuiranRegelmeldung.h"

#include "foundation/QuiranBLL.h"

#include <QLocale>

#include <cmath>

QString zahlText(double wert, quint8 dezimalen) {
    return QLocale().toString(wert, 'f', dezimalen);
}

QString grenzeMitEinheit(const TQuiranTools* tools, double grenze, quint8 dezimalen,
                         const t_LocalizedString& einheit) {
    const QString e = TQuiranBLL::getLocalizedString(einheit, tools);
    return e.isEmpty() ? zahlText(grenze, dezimalen) : zahlText(grenze, dezimalen) + QLatin1Char(' ') + e;
}

t_DialogueForPermission regelDialog(const TQuiranTools* tools, const QString& regel, double grenze,
                                    quint8 dezimalen, const t_LocalizedString& einheit, bool angepasst) {
    QString text = angepasst
                       ? TQuiranBLL::getLocalizedString(
                             10431, QStringLiteral("Der Wert wurde auf die Grenze <R> = <X> gesetzt."), tools)
                       : TQuiranBLL::getLocalizedString(
                             10430, QStringLiteral("Ungültiger Wert. Zulässig ist <R> = <X>."), tools);
    // A refusing limit finer than dezimalen keeps the decimals that make it exact; a value moved onto its
    // limit is shown as the page shows it.
    quint8 d = dezimalen;
    while (!angepasst && d < 3 &&
           std::abs(grenze * std::pow(10.0, d) - std::round(grenze * std::pow(10.0, d))) > 1e-6)
        ++d;
    // A limit that rounds to -0 is written as 0.
    const double g = std::abs(grenze) < 0.5 * std::pow(10.0, -int(d)) ? 0.0 : grenze;
    text.replace(QLatin1String("<R>"), regel);
    text.replace(QLatin1String("<X>"), grenzeMitEinheit(tools, g, d, einheit));
    return TQuiranBLL::setzeDialog(text, true);
}

t_DialogueForPermission grenzDialog(const TQuiranTools* tools, const QString& symbolUndVergleich,
                                    double grenze, quint8 dezimalen, const t_LocalizedString& einheit) {
    QString text = TQuiranBLL::getLocalizedString(
        10600, QStringLiteral("Ungültiger Wert. Zulässig ist <R> <X>."), tools);
    text.replace(QLatin1String("<R>"), symbolUndVergleich);
    text.replace(QLatin1String("<X>"), grenzeMitEinheit(tools, grenze, dezimalen, einheit));
    return TQuiranBLL::setzeDialog(text, true);
}
