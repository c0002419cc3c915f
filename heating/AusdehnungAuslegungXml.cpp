// A part's sizings in its project XML: written whole and restored without any query or calculation, so
// that an opened project shows the result, prices and choices that were saved.

#include "heating/AusdehnungAuslegung.h"
#include "heating/HeizungsanlageMsrOptionen.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranTools.h"
#include "foundation/Vizuruz_Converter.h"

#include <algorithm>

namespace {

namespace X = XmlAuslegung;

// Reals are stored with 9 decimals.
constexpr quint8 NACHKOMMA = 9;

// ---- Readers of single values ----

QString text(const QString& tag, const QString& xml) {
    return TVizuruz::contentOfXmlTag(tag, xml, true);
}
QString fragment(const QString& tag, const QString& xml) {
    return TVizuruz::contentOfXmlTag(tag, xml, false);
}
int ganzzahl(const QString& tag, const QString& xml) {
    return TVizuruz::contentOfXmlTagInt(tag, xml);
}
double zahl(const QString& tag, const QString& xml) {
    return TVizuruz::contentOfXmlTagDbl(tag, xml);
}
bool wahr(const QString& tag, const QString& xml) {
    return TVizuruz::contentOfXmlTagBool(tag, xml);
}

// The entries of a list element found in xml. A list that cannot be parsed reads as empty, so that one
// damaged list does not cost the whole project.
QStringList eintraege(const TQuiranTools* tools, const QString& liste, const QString& xml,
                      const QString& eintrag) {
    try {
        return TVizuruz::contentListOfXmlTag(liste, xml, eintrag);
    } catch (const EQuiranXmlFehler& fehler) {
        TQuiranBLL::writelnQuiran(tools, QString::fromUtf8(fehler.what()), false);
        return {};
    }
}

// ---- Writers ----

void addD9(QString& xml, const QString& tag, double value) {
    TVizuruz::addXML(xml, tag, value, NACHKOMMA);
}
void addText(QString& xml, const QString& tag, const QString& value) {
    TVizuruz::addXML(xml, tag, value, true);
}

QString tsbXml(const t_TSB& tsb) {
    QString xml;
    addText(xml, X::Zubehoer::artikelnr, tsb.ArtikelNr);
    addD9(xml, X::Zubehoer::groesse, tsb.Groesse);
    addText(xml, X::Zubehoer::bezeichnung, tsb.Bezeichnung);
    TVizuruz::addXML(xml, X::Zubehoer::anzahl, tsb.Anzahl);
    return TVizuruz::xmlTag(X::Zubehoer::tsb, xml, false);
}

QString undrolisArrayXml(const t_UndrolisArray& liste) {
    namespace U = X::Undrolis;
    QString xml;
    for (const t_Undrolis& u : liste) {
        QString e;
        addText(e, U::typ, u.Typ);
        addText(e, U::artikelNr, u.Artikel_Nr);
        addD9(e, U::preis, u.Preis);
        TVizuruz::addXML(e, U::mag, u.MAG);
        TVizuruz::addXML(e, U::glycol, u.Glycol);
        addD9(e, U::anlagenvolumen, u.Anlagenvolumen);
        addD9(e, U::temperatur, u.Temperatur);
        addD9(e, U::enddruck, u.Enddruck);
        addD9(e, U::mindruck, u.Mindruck);
        addD9(e, U::zulBetrUeberdr, u.zulBetrUeberdr);
        xml += TVizuruz::xmlTag(U::undrolis, e, false);
    }
    return TVizuruz::xmlTag(U::undrolisArray, xml, false);
}

QString jorvAsenArrayXml(const t_JorvAsenArray& liste) {
    namespace J = X::JorvAsen;
    QString xml;
    for (const t_JorvAsen& j : liste) {
        QString e;
        addText(e, J::artikelNr, j.Artikelnummer);
        addText(e, J::bezeichnung, j.Bezeichnung);
        addD9(e, J::dhSoll, j.dHSoll);
        TVizuruz::addXML(e, J::patronen, j.Patronen);
        addD9(e, J::nachspeisung, j.Nachspeisung);
        addD9(e, J::preis, j.Preis);
        xml += TVizuruz::xmlTag(J::jorvAsen, e, false);
    }
    return TVizuruz::xmlTag(J::jorvAsenArray, xml, false);
}

QString ulmekArrayXml(const t_UlmekArray& liste) {
    namespace U = X::Ulmek;
    QString xml;
    for (const t_Ulmek& u : liste) {
        QString e;
        addText(e, U::artikelNr, u.Artikelnummer);
        addText(e, U::bezeichnung, u.Bezeichnung);
        TVizuruz::addXML(e, U::anzahl, u.Anzahl);
        addD9(e, U::groesse, u.Groesse);
        addD9(e, U::preis, u.Preis);
        TVizuruz::addXML(e, U::bereich, static_cast<int>(u.Bereich));
        TVizuruz::addXML(e, U::erzeugerNr, u.ErzeugerNrIfNeeded);
        xml += TVizuruz::xmlTag(U::ulmek, e, false);
    }
    return TVizuruz::xmlTag(U::ulmekArray, xml, false);
}

QString plomikArrayXml(const t_EntschlammungArray& liste) {
    namespace P = X::Plomik;
    QString xml;
    for (const t_Entschlammung& p : liste) {
        QString e;
        addText(e, P::artikelNr, p.Artikelnummer);
        addText(e, P::bezeichnung, p.Bezeichnung);
        TVizuruz::addXML(e, P::anzahl, p.Anzahl);
        addD9(e, P::groesse, p.Groesse);
        addD9(e, P::preis, p.Preis);
        TVizuruz::addXML(e, P::bereich, static_cast<int>(p.Bereich));
        TVizuruz::addXML(e, P::erzeugerNr, p.ErzeugerNrIfNeeded);
        addText(e, P::zusatzMagnet, p.ZusatzMagnetArtNr);
        addD9(e, P::zusatzMagnetPreis, p.ZusatzMagnetPreis);
        xml += TVizuruz::xmlTag(P::plomik, e, false);
    }
    return TVizuruz::xmlTag(P::plomikArray, xml, false);
}

QString zubehoerXml(const t_Zubehoer& z) {
    namespace N = X::Nachspeisung;
    QString xml;
    TVizuruz::addXML(xml, X::Zubehoer::undrolisErforderlich, z.UndrolisErforderlich);
    xml += undrolisArrayXml(z.Undrolis);
    xml += jorvAsenArrayXml(z.JorvAsen);
    xml += ulmekArrayXml(z.Entlueftung);
    xml += plomikArrayXml(z.Entschlammung);

    QString nachspeisung;
    TVizuruz::addXML(nachspeisung, N::typ, z.Nachspeisung.Typ);
    addText(nachspeisung, N::artikelNr, z.Nachspeisung.ArtikelNr);
    addText(nachspeisung, N::artikel, z.Nachspeisung.Artikel);
    addD9(nachspeisung, N::preis, z.Nachspeisung.Preis);
    xml += TVizuruz::xmlTag(N::nachspeisung, nachspeisung, false);

    QString nauvrel;
    addText(nauvrel, N::artikelNr, z.NachspeisungNauvrel.ArtikelNr);
    addText(nauvrel, N::artikel, z.NachspeisungNauvrel.Artikel);
    addD9(nauvrel, N::preis, z.NachspeisungNauvrel.Preis);
    xml += TVizuruz::xmlTag(N::nachspeisungNauvrel, nauvrel, false);
    return TVizuruz::xmlTag(X::Zubehoer::zubehoer, xml, false);
}

QString magXml(const t_MAG& m) {
    namespace M = X::Mag;
    QString e;
    TVizuruz::addXML(e, M::anzahl, m.Anzahl);
    addText(e, M::magArt, m.MAG_Art);
    addText(e, M::artikelNr, m.Artikel_Nr);
    addD9(e, M::volumen, m.Volumen);
    TVizuruz::addXML(e, M::magArtID, static_cast<int>(m.MAG_Art_ID));
    TVizuruz::addXML(e, M::vMax, m.VMax);
    addD9(e, M::betriebsdruck, m.Betriebsdruck);
    addD9(e, M::sicherheitsventil, m.Sicherheitsventil);
    addD9(e, M::hoehe, m.Hoehe);
    addD9(e, M::durchmesser, m.Durchmesser);
    addText(e, M::vorgaenger, m.Vorgaenger);
    addText(e, M::nachfolger, m.Nachfolger);
    addD9(e, M::turboventil, m.Turboventil);
    addD9(e, M::gp, m.GP);
    addD9(e, M::gpExport, m.GP_Export);
    addD9(e, M::gv, m.GV);
    addText(e, M::kappenventil, m.Kappenventil);
    addD9(e, M::preis, m.Preis);
    addText(e, M::spracheID, m.Sprache_ID);
    TVizuruz::addXML(e, M::alternativeIndex, static_cast<int>(m.AlternativeIndex));
    TVizuruz::addXML(e, M::alternativenGesamt, static_cast<int>(m.AlternativenGesamt));
    addText(e, M::anschlussgroesse, m.Anschlussgroesse);
    return TVizuruz::xmlTag(M::mag, e, false);
}

QString magArrayXml(const t_MAGArray& liste) {
    QString xml;
    for (const t_MAG& m : liste)
        xml += magXml(m);
    return TVizuruz::xmlTag(X::Mag::magArray, xml, false);
}

QString dsArrayXml(const t_DSArray& liste) {
    namespace D = X::Ds;
    QString xml;
    for (const t_DS& d : liste) {
        QString e;
        TVizuruz::addXML(e, D::magArtID, static_cast<int>(d.MAG_Art_ID));
        addText(e, D::bezeichnung, d.Bezeichnung);
        addText(e, D::bezeichnungFuerBS, d.BezeichnungFuerBS);
        addText(e, D::artikelNr, d.Artikel_NR);
        TVizuruz::addXML(e, D::anrID, d.ANR_ID);
        addD9(e, D::p0, d.p0);
        addD9(e, D::pAus, d.pAus);
        TVizuruz::addXML(e, D::pumpengruppe, d.Pumpengruppe);
        TVizuruz::addXML(e, D::isPumpe, d.isPumpe);
        addD9(e, D::preis, d.Preis);
        addD9(e, D::druckanstieg, d.Druckanstieg);
        addText(e, D::kennlinienWmf, d.KennlinienWMF);
        e += TVizuruz::xmlTag(D::bsv, magXml(d.bsv), false);
        e += TVizuruz::xmlTag(D::bs, magXml(d.bs), false);
        e += TVizuruz::xmlTag(D::arrSteuergefaess, magArrayXml(d.arrSteuergefaess), false);
        e += zubehoerXml(d.zubehoer);
        xml += TVizuruz::xmlTag(D::ds, e, false);
    }
    return TVizuruz::xmlTag(D::dsArray, xml, false);
}

// ---- Nested readers ----

t_TSB tsbLesen(const QString& xml) {
    const QString c = fragment(X::Zubehoer::tsb, xml);
    t_TSB tsb;
    tsb.ArtikelNr = text(X::Zubehoer::artikelnr, c);
    tsb.Groesse = zahl(X::Zubehoer::groesse, c);
    tsb.Bezeichnung = text(X::Zubehoer::bezeichnung, c);
    tsb.Anzahl = ganzzahl(X::Zubehoer::anzahl, c);
    return tsb;
}

t_enumDatanormBereich bereichLesen(const QString& tag, const QString& xml) {
    return ganzzahl(tag, xml) == ABSICHERUNG_WE_NR ? ABSICHERUNG_WE_NR : ABSICHERUNG_SYSTEM_NETZ;
}

quint8 byteLesen(const QString& tag, const QString& xml) {
    return static_cast<quint8>(std::clamp(ganzzahl(tag, xml), 0, 255));
}

quint16 wortLesen(const QString& tag, const QString& xml) {
    return static_cast<quint16>(std::clamp(ganzzahl(tag, xml), 0, 65535));
}

// The accessories from the content of the element that holds one zubehoer element.
t_Zubehoer zubehoerLesen(const TQuiranTools* tools, const QString& xml) {
    namespace N = X::Nachspeisung;
    const QString c = fragment(X::Zubehoer::zubehoer, xml);
    t_Zubehoer z;
    z.UndrolisErforderlich = wahr(X::Zubehoer::undrolisErforderlich, c);

    for (const QString& e : eintraege(tools, X::Undrolis::undrolisArray, c, X::Undrolis::undrolis)) {
        namespace U = X::Undrolis;
        t_Undrolis u;
        u.Typ = text(U::typ, e);
        u.Artikel_Nr = text(U::artikelNr, e);
        u.Preis = zahl(U::preis, e);
        u.MAG = wahr(U::mag, e);
        u.Glycol = wahr(U::glycol, e);
        u.Anlagenvolumen = zahl(U::anlagenvolumen, e);
        u.Temperatur = zahl(U::temperatur, e);
        u.Enddruck = zahl(U::enddruck, e);
        u.Mindruck = zahl(U::mindruck, e);
        u.zulBetrUeberdr = zahl(U::zulBetrUeberdr, e);
        z.Undrolis.append(u);
    }

    for (const QString& e : eintraege(tools, X::JorvAsen::jorvAsenArray, c, X::JorvAsen::jorvAsen)) {
        namespace J = X::JorvAsen;
        t_JorvAsen j;
        j.Artikelnummer = text(J::artikelNr, e);
        j.Bezeichnung = text(J::bezeichnung, e);
        j.dHSoll = zahl(J::dhSoll, e);
        j.Patronen = ganzzahl(J::patronen, e);
        j.Nachspeisung = zahl(J::nachspeisung, e);
        j.Preis = zahl(J::preis, e);
        z.JorvAsen.append(j);
    }

    for (const QString& e : eintraege(tools, X::Ulmek::ulmekArray, c, X::Ulmek::ulmek)) {
        namespace U = X::Ulmek;
        t_Ulmek u;
        u.Artikelnummer = text(U::artikelNr, e);
        u.Bezeichnung = text(U::bezeichnung, e);
        u.Anzahl = ganzzahl(U::anzahl, e);
        u.Groesse = zahl(U::groesse, e);
        u.Preis = zahl(U::preis, e);
        u.Bereich = bereichLesen(U::bereich, e);
        u.ErzeugerNrIfNeeded = ganzzahl(U::erzeugerNr, e);
        z.Entlueftung.append(u);
    }

    for (const QString& e : eintraege(tools, X::Plomik::plomikArray, c, X::Plomik::plomik)) {
        namespace P = X::Plomik;
        t_Entschlammung p;
        p.Artikelnummer = text(P::artikelNr, e);
        p.Bezeichnung = text(P::bezeichnung, e);
        p.Anzahl = ganzzahl(P::anzahl, e);
        p.Groesse = zahl(P::groesse, e);
        p.Preis = zahl(P::preis, e);
        p.Bereich = bereichLesen(P::bereich, e);
        p.ErzeugerNrIfNeeded = ganzzahl(P::erzeugerNr, e);
        p.ZusatzMagnetArtNr = text(P::zusatzMagnet, e);
        p.ZusatzMagnetPreis = zahl(P::zusatzMagnetPreis, e);
        z.Entschlammung.append(p);
    }

    // The softening units carry a value of the same name as the make-up unit: the make-up unit is the
    // element beside the lists, not the one inside a softening entry.
    QString ohneEnthaertung = c;
    ohneEnthaertung.remove(
        TVizuruz::xmlTag(X::JorvAsen::jorvAsenArray, fragment(X::JorvAsen::jorvAsenArray, c), false));
    const QString ns = fragment(N::nachspeisung, ohneEnthaertung);
    z.Nachspeisung.Typ = ganzzahl(N::typ, ns);
    z.Nachspeisung.ArtikelNr = text(N::artikelNr, ns);
    z.Nachspeisung.Artikel = text(N::artikel, ns);
    z.Nachspeisung.Preis = zahl(N::preis, ns);

    const QString nv = fragment(N::nachspeisungNauvrel, c);
    z.NachspeisungNauvrel.ArtikelNr = text(N::artikelNr, nv);
    z.NachspeisungNauvrel.Artikel = text(N::artikel, nv);
    z.NachspeisungNauvrel.Preis = zahl(N::preis, nv);
    return z;
}

// One vessel from the content of its mag element.
t_MAG magLesen(const QString& e) {
    namespace M = X::Mag;
    t_MAG m;
    m.Anzahl = ganzzahl(M::anzahl, e);
    m.MAG_Art = text(M::magArt, e);
    m.Artikel_Nr = text(M::artikelNr, e);
    m.Volumen = zahl(M::volumen, e);
    m.MAG_Art_ID = byteLesen(M::magArtID, e);
    m.VMax = wahr(M::vMax, e);
    m.Betriebsdruck = zahl(M::betriebsdruck, e);
    m.Sicherheitsventil = zahl(M::sicherheitsventil, e);
    m.Hoehe = zahl(M::hoehe, e);
    m.Durchmesser = zahl(M::durchmesser, e);
    m.Vorgaenger = text(M::vorgaenger, e);
    m.Nachfolger = text(M::nachfolger, e);
    m.Turboventil = zahl(M::turboventil, e);
    m.GP = zahl(M::gp, e);
    m.GP_Export = zahl(M::gpExport, e);
    m.GV = zahl(M::gv, e);
    m.Kappenventil = text(M::kappenventil, e);
    m.Preis = zahl(M::preis, e);
    m.Sprache_ID = text(M::spracheID, e);
    m.AlternativeIndex = wortLesen(M::alternativeIndex, e);
    m.AlternativenGesamt = wortLesen(M::alternativenGesamt, e);
    m.Anschlussgroesse = text(M::anschlussgroesse, e);
    return m;
}

// The vessels of the magArray element in xml.
t_MAGArray magArrayLesen(const TQuiranTools* tools, const QString& xml) {
    t_MAGArray liste;
    for (const QString& e : eintraege(tools, X::Mag::magArray, xml, X::Mag::mag))
        liste.append(magLesen(e));
    return liste;
}

// The stations of the dsArray element in xml.
t_DSArray dsArrayLesen(const TQuiranTools* tools, const QString& xml) {
    namespace D = X::Ds;
    t_DSArray liste;
    for (const QString& e : eintraege(tools, D::dsArray, xml, D::ds)) {
        t_DS d;
        d.MAG_Art_ID = byteLesen(D::magArtID, e);
        d.Bezeichnung = text(D::bezeichnung, e);
        d.BezeichnungFuerBS = text(D::bezeichnungFuerBS, e);
        d.Artikel_NR = text(D::artikelNr, e);
        d.ANR_ID = ganzzahl(D::anrID, e);
        d.p0 = zahl(D::p0, e);
        d.pAus = zahl(D::pAus, e);
        d.Pumpengruppe = ganzzahl(D::pumpengruppe, e);
        d.isPumpe = wahr(D::isPumpe, e);
        d.Preis = zahl(D::preis, e);
        d.Druckanstieg = zahl(D::druckanstieg, e);
        d.KennlinienWMF = text(D::kennlinienWmf, e);
        d.bsv = magLesen(fragment(X::Mag::mag, fragment(D::bsv, e)));
        d.bs = magLesen(fragment(X::Mag::mag, fragment(D::bs, e)));
        d.arrSteuergefaess = magArrayLesen(tools, fragment(D::arrSteuergefaess, e));
        d.zubehoer = zubehoerLesen(tools, e);
        liste.append(d);
    }
    return liste;
}

} // namespace

QString TAusdehnungAuslegung::createXmlFromList(const TAuslegungListe& objList) {
    QString liste;
    for (const auto& auslegung : objList)
        if (auslegung)
            liste += auslegungInXmlSchreiben(*auslegung);
    return TVizuruz::xmlTag(XmlHeizung::ergebnisAuslegung, TVizuruz::xmlTag(X::auslegungsListe, liste, false),
                            false);
}

TAuslegungListe TAusdehnungAuslegung::loadXml(TQuiranTools* toolsObject, const QString& xmlContent,
                                              bool AOwnsObject, t_enumProgrammteil einsatzbereich) {
    // The returned list always owns its sizings.
    Q_UNUSED(AOwnsObject);
    Q_UNUSED(einsatzbereich);
    TAuslegungListe liste;
    const QString c = TVizuruz::contentOfXmlTag(XmlHeizung::ergebnisAuslegung, xmlContent, false);
    if (c.isEmpty())
        return liste;
    for (const QString& e : eintraege(toolsObject, X::auslegungsListe, c, X::auslegung)) {
        // An empty stored element is no sizing: the part calculates afresh instead of finding a gap.
        if (auto auslegung = auslegungAusXmlLesen(toolsObject, e))
            liste.push_back(std::move(auslegung));
    }
    return liste;
}

QString TAusdehnungAuslegung::auslegungInXmlSchreiben(const TAusdehnungAuslegung& a) {
    QString xml;
    addD9(xml, X::vSoll, a.vSoll);
    addD9(xml, X::pe, a.pe);
    addD9(xml, X::p0, a.p0);
    addD9(xml, X::vnpa, a.vnpa);
    addD9(xml, X::n, a.n);
    addD9(xml, X::wz, a.wz);
    addD9(xml, X::pSoll, a.pSoll);
    addD9(xml, X::vskw, a.vskw);
    addD9(xml, X::v, a.v);
    TVizuruz::addXML(xml, X::hSoll, a.hSoll);
    TVizuruz::addXML(xml, X::dmSoll, a.dmSoll);
    TVizuruz::addXML(xml, X::magWahl, a.magWahl);
    TVizuruz::addXML(xml, X::einsatzbereich, static_cast<int>(a.einsatzbereich));
    TVizuruz::addXML(xml, X::dsAusgewaehlt, a.dsAusgewaehlt);
    TVizuruz::addXML(xml, X::ergebnisAlternative, a.bErgebnisAlternative);
    TVizuruz::addXML(xml, X::auslegenFuer, static_cast<int>(a.auslegenFuer));
    addD9(xml, X::magPreis, a.magPreis);
    addText(xml, X::region, a.region);
    TVizuruz::addXML(xml, X::entschlammung, a.entschlammung);
    TVizuruz::addXML(xml, X::entschlSchutzAnlage, a.entschlSchutzAnlage);
    TVizuruz::addXML(xml, X::entschlSchutzErzeuger, a.entschlSchutzErzeuger);
    TVizuruz::addXML(xml, X::entschlSchutzDurchGewaehlt, static_cast<int>(a.entschlSchutzDurchGewaehlt));
    TVizuruz::addXML(xml, X::glycol, a.glycol);
    addD9(xml, X::wasserSoll, a.wasserSoll);
    addD9(xml, X::pnsp, a.pnsp);
    addD9(xml, X::pst, a.pst);
    addD9(xml, X::temp, a.temp);
    addD9(xml, X::stb, a.stb);
    addD9(xml, X::dhSoll, a.dhSoll);
    addD9(xml, X::dhSollWirk, a.dhSollWirk);
    addD9(xml, X::vGes, a.vGes);
    addD9(xml, X::swkiFaktor, a.swkiFaktor);
    TVizuruz::addXML(xml, X::qMini, a.qMini);
    TVizuruz::addXML(xml, X::qGes, a.qGes);
    TVizuruz::addXML(xml, X::mehrPumpen, static_cast<int>(a.mehrPumpen));
    TVizuruz::addXML(xml, X::laermschutz, a.laermschutz);
    TVizuruz::addXML(xml, X::trinkwassernetz, a.trinkwassernetz);
    TVizuruz::addXML(xml, X::enthaertung, a.enthaertung);
    TVizuruz::addXML(xml, X::autoBetriebNachspStoer, a.autoBetriebNachspStoer);
    TVizuruz::addXML(xml, X::dsGruppe, a.dsGruppe);
    TVizuruz::addXML(xml, X::besteLoesung, static_cast<int>(a.besteLoesung));
    addD9(xml, X::grundpreis, a.grundpreis);
    TVizuruz::addXML(xml, X::entgasungGewaehlt, static_cast<int>(a.entgasungGewaehlt));
    TVizuruz::addXML(xml, X::dsWahlPumpe, a.dsWahlPumpe);
    TVizuruz::addXML(xml, X::dsWahlKompressor, a.dsWahlKompressor);
    addD9(xml, X::dsPreisPumpe, a.dsPreisPumpe);
    addD9(xml, X::dsPreisKompressor, a.dsPreisKompressor);
    TVizuruz::addXML(xml, X::dsTypAuswahl, a.dsTypPumpeAlsStandard);
    xml += TVizuruz::xmlTag(X::Mag::magLoesung, magArrayXml(a.MAGs), false);
    xml += TVizuruz::xmlTag(X::Zubehoer::magZubehoer, zubehoerXml(a.magZubehoer), false);
    xml += TVizuruz::xmlTag(X::Ds::dsPumpeLoesung, dsArrayXml(a.DSs_Pumpen), false);
    xml += TVizuruz::xmlTag(X::Ds::dsKompressorLoesung, dsArrayXml(a.DSs_Kompressoren), false);
    xml += TVizuruz::xmlTag(X::Mag::magGrundLoesung, magArrayXml(a.standardMAGs), false);
    TVizuruz::addXML(xml, X::Ds::dsDorviWaermedaemmung, a.dsMitDorvikenWaermedaemmung);
    xml += tsbXml(a.tsb);
    TVizuruz::addXML(xml, X::Mag::magMsrEnabled, a.msrMAG != nullptr);
    if (a.msrMAG)
        xml += TVizuruz::xmlTag(X::Mag::magMsr, a.msrMAG->createXML(), false);
    TVizuruz::addXML(xml, X::Ds::dsMsrEnabled, a.msrDS != nullptr);
    if (a.msrDS)
        xml += TVizuruz::xmlTag(X::Ds::dsMsr, a.msrDS->createXML(), false);
    TVizuruz::addXML(xml, X::Ds::dsDorviMitSteuergefaess, a.dsWithDorvikenSteuergefaess);
    xml += TVizuruz::xmlTag(X::Ds::dsStandardArrDorviSteuergefaess,
                            magArrayXml(a.dsStandardArrDorvikenSteuergefaess), false);
    return TVizuruz::xmlTag(X::auslegung, xml, false);
}

std::unique_ptr<TAusdehnungAuslegung> TAusdehnungAuslegung::auslegungAusXmlLesen(TQuiranTools* toolsObject,
                                                                                 const QString& xml) {
    if (xml.trimmed().isEmpty())
        return nullptr;

    // Every value of the sizing itself is written before the nested lists, so the first element of a
    // name is the sizing's own.
    std::unique_ptr<TAusdehnungAuslegung> a(new TAusdehnungAuslegung(toolsObject));
    if (!a->database && a->tools)
        a->database = a->tools->getDBAccess();

    a->vSoll = zahl(X::vSoll, xml);
    a->pe = zahl(X::pe, xml);
    a->p0 = zahl(X::p0, xml);
    a->vnpa = zahl(X::vnpa, xml);
    a->n = zahl(X::n, xml);
    a->wz = zahl(X::wz, xml);
    a->pSoll = zahl(X::pSoll, xml);
    a->vskw = zahl(X::vskw, xml);
    a->v = zahl(X::v, xml);
    a->hSoll = ganzzahl(X::hSoll, xml);
    a->dmSoll = ganzzahl(X::dmSoll, xml);
    a->magWahl = ganzzahl(X::magWahl, xml);
    a->einsatzbereich = static_cast<qint8>(ganzzahl(X::einsatzbereich, xml));
    a->dsAusgewaehlt = wahr(X::dsAusgewaehlt, xml);
    a->bErgebnisAlternative = wahr(X::ergebnisAlternative, xml);
    const int teil = ganzzahl(X::auslegenFuer, xml);
    a->auslegenFuer =
        teil >= AUSWAHL && teil <= ERDWAERMEQUELLE ? static_cast<t_enumProgrammteil>(teil) : AUSWAHL;
    a->magPreis = zahl(X::magPreis, xml);
    a->region = text(X::region, xml);
    a->entschlammung = wahr(X::entschlammung, xml);
    a->entschlSchutzAnlage = wahr(X::entschlSchutzAnlage, xml);
    a->entschlSchutzErzeuger = wahr(X::entschlSchutzErzeuger, xml);
    a->entschlSchutzDurchGewaehlt = static_cast<qint8>(ganzzahl(X::entschlSchutzDurchGewaehlt, xml));
    a->glycol = wahr(X::glycol, xml);
    a->wasserSoll = zahl(X::wasserSoll, xml);
    a->pnsp = zahl(X::pnsp, xml);
    a->pst = zahl(X::pst, xml);
    a->temp = zahl(X::temp, xml);
    a->stb = zahl(X::stb, xml);
    a->dhSoll = zahl(X::dhSoll, xml);
    a->dhSollWirk = zahl(X::dhSollWirk, xml);
    a->vGes = zahl(X::vGes, xml);
    a->swkiFaktor = zahl(X::swkiFaktor, xml);
    a->qMini = ganzzahl(X::qMini, xml);
    a->qGes = ganzzahl(X::qGes, xml);
    const int mehr = ganzzahl(X::mehrPumpen, xml);
    a->mehrPumpen = mehr >= KEINE && mehr <= ZWEI_VERBUNDENE_STATIONEN
                        ? static_cast<t_enumMehrpumpenanlage>(mehr)
                        : KEINE;
    a->laermschutz = wahr(X::laermschutz, xml);
    a->trinkwassernetz = wahr(X::trinkwassernetz, xml);
    a->enthaertung = wahr(X::enthaertung, xml);
    a->autoBetriebNachspStoer = wahr(X::autoBetriebNachspStoer, xml);
    a->dsGruppe = ganzzahl(X::dsGruppe, xml);
    const int beste = ganzzahl(X::besteLoesung, xml);
    a->besteLoesung = beste >= MAG && beste <= DS_KOMPRESSOR ? static_cast<t_enumLoesungstyp>(beste) : MAG;
    a->grundpreis = zahl(X::grundpreis, xml);
    a->entgasungGewaehlt = static_cast<qint8>(ganzzahl(X::entgasungGewaehlt, xml));
    a->dsWahlPumpe = ganzzahl(X::dsWahlPumpe, xml);
    a->dsWahlKompressor = ganzzahl(X::dsWahlKompressor, xml);
    a->dsPreisPumpe = zahl(X::dsPreisPumpe, xml);
    a->dsPreisKompressor = zahl(X::dsPreisKompressor, xml);
    a->dsTypPumpeAlsStandard = wahr(X::dsTypAuswahl, xml);
    a->dsMitDorvikenWaermedaemmung = wahr(X::Ds::dsDorviWaermedaemmung, xml);
    a->dsWithDorvikenSteuergefaess = wahr(X::Ds::dsDorviMitSteuergefaess, xml);

    a->tsb = tsbLesen(xml);
    a->MAGs = magArrayLesen(toolsObject, fragment(X::Mag::magLoesung, xml));
    a->magZubehoer = zubehoerLesen(toolsObject, fragment(X::Zubehoer::magZubehoer, xml));
    a->DSs_Pumpen = dsArrayLesen(toolsObject, fragment(X::Ds::dsPumpeLoesung, xml));
    a->DSs_Kompressoren = dsArrayLesen(toolsObject, fragment(X::Ds::dsKompressorLoesung, xml));
    a->standardMAGs = magArrayLesen(toolsObject, fragment(X::Mag::magGrundLoesung, xml));
    a->dsStandardArrDorvikenSteuergefaess =
        magArrayLesen(toolsObject, fragment(X::Ds::dsStandardArrDorviSteuergefaess, xml));

    // A stored choice must fit the stored lists; one that does not falls back to the best solution the
    // selection would have chosen (the first vessel solution, the cheapest priced station of the kind),
    // or to none when the list is empty, and takes that solution's price.
    if (!a->MAGs.isEmpty()) {
        if (a->magWahl < 0 || a->magWahl >= a->MAGs.size()) {
            a->magWahl = 0;
            a->magPreis = a->magLoesungPreis(0);
        }
    } else if (a->magWahl != 0 && a->magWahl != KEINE_WAHL) {
        a->magWahl = KEINE_WAHL;
    }
    const auto stationsWahl = [&a](const t_DSArray& liste, int& wahl, double& preis) {
        if (!liste.isEmpty()) {
            if (wahl < 0 || wahl >= liste.size())
                wahl = a->dsGuenstigsteStation(liste, preis);
        } else if (wahl != 0 && wahl != KEINE_WAHL) {
            wahl = KEINE_WAHL;
        }
    };
    stationsWahl(a->DSs_Pumpen, a->dsWahlPumpe, a->dsPreisPumpe);
    stationsWahl(a->DSs_Kompressoren, a->dsWahlKompressor, a->dsPreisKompressor);
    // The basic selection belongs to the vessel list entry by entry.
    if (a->standardMAGs.size() != a->MAGs.size())
        a->standardMAGs = a->MAGs;

    std::unique_ptr<THeizungsanlageMsrOptionen> optionenMAG;
    std::unique_ptr<THeizungsanlageMsrOptionen> optionenDS;
    if (wahr(X::Mag::magMsrEnabled, xml))
        optionenMAG = THeizungsanlageMsrOptionen::loadXML(toolsObject, fragment(X::Mag::magMsr, xml), false,
                                                          a.get(), a->auslegenFuer);
    if (wahr(X::Ds::dsMsrEnabled, xml))
        optionenDS = THeizungsanlageMsrOptionen::loadXML(toolsObject, fragment(X::Ds::dsMsr, xml), false,
                                                         a.get(), a->auslegenFuer);
    a->setzeMsrOptionen(std::move(optionenMAG), std::move(optionenDS));
    return a;
}
