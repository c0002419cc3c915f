/*
 * Turns pipe lengths, held as one whole number of metres per nominal diameter, into litres of
 * content, and moves such lists in and out of XML. The row index is the only link between a length
 * and its litres per metre, so a list makes sense only beside the table it was filled for. Entered
 * lengths pass through setDNLaenge and stored ones through ladeDNLaenge, and both apply the same
 * limits. The methods keep no state of their own: callers own the lists, and contents are computed
 * from the lengths on every request.
 */
#include "heating/SolaranlageRohrleitungen.h"

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"

#include <cmath>

namespace {

// Metres. Entry and loading share these limits, so a length accepted by one is not moved by the
// other; the upper one also keeps the conversion to int in range.
constexpr t_Wertgrenzen GRENZEN_DN_LAENGE{0.0, 1000000.0};
const t_LocalizedString ROHRLEITUNGEN{1550, QStringLiteral("Rohrleitungen")};

} // namespace

// The row order is part of the stored format: loadDnListe assigns lengths by position and does not
// look at the type, so inserting or moving a row would give the lengths of existing projects to
// other diameters.
const std::array<t_solaranlageRohrDNs, 16>& solaranlageRohrDNs() {
    static const std::array<t_solaranlageRohrDNs, 16> tabelle = {{
        {QStringLiteral("DN 10"), 0.13, {1455, QStringLiteral("DN 10")}},
        {QStringLiteral("DN 15"), 0.21, {1456, QStringLiteral("DN 15")}},
        {QStringLiteral("DN 20"), 0.38, {1457, QStringLiteral("DN 20")}},
        {QStringLiteral("DN 25"), 0.58, {1458, QStringLiteral("DN 25")}},
        {QStringLiteral("DN 32"), 1.01, {1459, QStringLiteral("DN 32")}},
        {QStringLiteral("DN 40"), 1.34, {1460, QStringLiteral("DN 40")}},
        {QStringLiteral("DN 50"), 2.1, {1461, QStringLiteral("DN 50")}},
        {QStringLiteral("DN 60"), 3.2, {1462, QStringLiteral("DN 60")}},
        {QStringLiteral("DN 65"), 3.9, {1463, QStringLiteral("DN 65")}},
        {QStringLiteral("DN 80"), 5.3, {1464, QStringLiteral("DN 80")}},
        {QStringLiteral("DN 100"), 7.9, {1465, QStringLiteral("DN 100")}},
        {QStringLiteral("DN 125"), 12.3, {1466, QStringLiteral("DN 125")}},
        {QStringLiteral("DN 150"), 17.1, {1467, QStringLiteral("DN 150")}},
        {QStringLiteral("DN 200"), 34.2, {1468, QStringLiteral("DN 200")}},
        {QStringLiteral("DN 250"), 54.3, {1469, QStringLiteral("DN 250")}},
        {QStringLiteral("DN 300"), 77.9, {1470, QStringLiteral("DN 300")}},
    }};
    return tabelle;
}

const std::array<t_solaranlageRohrDNs, 4>& erdwaermeSondenDNs() {
    static const std::array<t_solaranlageRohrDNs, 4> tabelle = {{
        {QStringLiteral("DN 20"), 0.2, {1457, QStringLiteral("DN 20")}},
        {QStringLiteral("DN 25"), 0.32, {1458, QStringLiteral("DN 25")}},
        {QStringLiteral("DN 32"), 0.54, {1459, QStringLiteral("DN 32")}},
        {QStringLiteral("DN 40"), 0.83, {1460, QStringLiteral("DN 40")}},
    }};
    return tabelle;
}

double TSolaranlageRohrleitungen::dnInhalt(int nr, const QList<int>& laengen,
                                           const QList<t_solaranlageRohrDNs>& tabelle) {
    if (nr < 0 || nr >= laengen.size() || nr >= tabelle.size())
        return 0.0;
    return laengen.at(nr) * tabelle.at(nr).literProMeter;
}

// Lengths without a table row add 0 through dnInhalt. With the probe table, lengths 10 and 5 give
// 10 * 0.2 + 5 * 0.32 = 3.6 litres.
double TSolaranlageRohrleitungen::dnGesamtInhalt(const QList<int>& laengen,
                                                 const QList<t_solaranlageRohrDNs>& tabelle) {
    double summe = 0.0;
    for (int i = 0; i < laengen.size(); ++i)
        summe += dnInhalt(i, laengen, tabelle);
    return summe;
}

double TSolaranlageRohrleitungen::dnInhalt(int nr, const t_arrDNLaengen& arrDNLaengen) {
    // The bound 15 and the loops to 16 in this class follow the size of the standard table and
    // must change with it.
    if (nr < 0 || nr > 15)
        return 0.0;
    const auto i = static_cast<size_t>(nr);
    return arrDNLaengen.at(i) * solaranlageRohrDNs().at(i).literProMeter;
}

double TSolaranlageRohrleitungen::dnGesamtInhalt(const t_arrDNLaengen& arrDnLaengen) {
    double summe = 0.0;
    for (int i = 0; i < 16; ++i)
        summe += dnInhalt(i, arrDnLaengen);
    return summe;
}

t_DialogueForPermission TSolaranlageRohrleitungen::setDNLaenge(const TQuiranTools* tools, int value, int nr,
                                                               std::span<int> arrDNLaengen) {
    if (nr < 0 || static_cast<size_t>(nr) >= arrDNLaengen.size())
        return keinDialog;
    double laenge = value;
    // The call brings laenge within the limits, so the rounding has to come after it. The result
    // is stored even when D carries a limit message: 1200000 is kept as 1000000.
    const t_DialogueForPermission D = TQuiranBLL::checkGrenzen(
        tools, GRENZEN_DN_LAENGE, laenge, 0, {605, QStringLiteral("Länge")}, {2777, QStringLiteral("m")});
    const int gerundet = rundeZuInteger(laenge);
    int& gespeichert = arrDNLaengen[static_cast<size_t>(nr)];
    if (gerundet != gespeichert)
        gespeichert = gerundet;
    return D;
}

QString TSolaranlageRohrleitungen::createDnListeXML(const t_arrDNLaengen& arrDNLaengen) {
    QString dnListe;
    // Rows of length 0 are written too, because loading goes by position. If only DN 20 had 30 m
    // and the empty rows were left out, the 30 m would come back as DN 10.
    for (int i = 0; i < 16; ++i) {
        const auto zeile = static_cast<size_t>(i);
        QString element;
        TVizuruz::addXML(element, XmlSystem::typ, solaranlageRohrDNs().at(zeile).typ, true);
        TVizuruz::addXML(element, XmlSystem::laenge, arrDNLaengen.at(zeile));
        TVizuruz::addXML(element, XmlSystem::inhalt, dnInhalt(i, arrDNLaengen), 9);
        dnListe += TVizuruz::xmlTag(XmlSystem::dnElement, element, false);
    }
    return TVizuruz::xmlTag(XmlSystem::dnListe, dnListe, false);
}

t_arrDNLaengen TSolaranlageRohrleitungen::loadDnListe(const TQuiranTools* tools, const QString& xmlContent) {
    return loadDnListe(TQuiranXmlLeser(tools, ROHRLEITUNGEN, xmlContent));
}

t_arrDNLaengen TSolaranlageRohrleitungen::loadDnListe(const TQuiranXmlLeser& xml) {
    // The braces zero all rows, which is what rows without an element keep.
    t_arrDNLaengen laengen{};
    // An unreadable list loads as empty rather than failing the whole project; the load tells the user
    // before the loss can be saved.
    const QList<TQuiranXmlLeser> elemente =
        xml.eintraege(XmlSystem::dnListe, XmlSystem::dnElement, ROHRLEITUNGEN);
    for (int i = 0; i < elemente.size() && i < 16; ++i)
        laengen.at(static_cast<size_t>(i)) = ladeDNLaenge(elemente.at(i));
    return laengen;
}

// Cuts the fraction off, so a stored 12.9 loads as 12. Lists written by createDnListeXML hold
// whole numbers and come back unchanged.
int TSolaranlageRohrleitungen::ladeDNLaenge(const TQuiranXmlLeser& eintrag) {
    // Whole metres, as the tolerant reader takes a real up to its separator.
    return int(std::trunc(eintrag.zahl(XmlSystem::laenge, GRENZEN_DN_LAENGE,
                                       {{605, QStringLiteral("Länge")}, {2777, QStringLiteral("m")}, 0})));
}
