// A part's sizings in its project XML: written whole and restored without any query or calculation, so
// that an opened project shows the result, prices and choices that were saved.

#include "heating/AusdehnungAuslegung.h"
#include "heating/GespeicherteAnzahl.h"
#include "heating/HeizungsanlageMsrOptionen.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "foundation/whandle.h"

#include <algorithm>
#include <memory>

namespace {

namespace X = XmlAuslegung;

// Reals are stored with 9 decimals.
constexpr quint8 NACHKOMMA = 9;

using Leser = TQuiranXmlLeser;

// Every value and list here is a piece of the stored sizings, which is what damage costs.
const t_LocalizedString GESPEICHERTE_AUSLEGUNGEN{9324, QStringLiteral("gespeicherte Auslegungen")};

// The first count of pieces (vessels, safety groups, separators) outside what a sizing can give, as the
// console's account of the damage; empty when every count is one a sizing gives.
QString anzahlAusserhalb(QLatin1String weg, int anzahl) {
    // An empty string is the "in range" answer that the two overloads below and the reader of a
    // sizing test for, so this text must never be empty for a bad count.
    if (istGespeicherteAnzahl(anzahl))
        return QString();
    // With the path tsb/anzahl and a count of -1 the text reads "<tsb/anzahl> ausserhalb dessen,
    // was eine Auslegung ergibt: -1". The path comes from the caller, because the same mag element
    // sits in several lists and its tag alone would not say which one is damaged.
    return QStringLiteral("<%1> ausserhalb dessen, was eine Auslegung ergibt: %2").arg(weg).arg(anzahl);
}

// Walks the vessels in stored order and stops at the first bad count. One is enough, since a
// single bad count already makes the reader drop the whole sizing. An empty list has no bad count
// and gives an empty text.
QString anzahlAusserhalb(QLatin1String weg, const t_MAGArray& liste) {
    for (const t_MAG& m : liste)
        if (QString f = anzahlAusserhalb(weg, m.Anzahl); !f.isEmpty())
            return f;
    return QString();
}

// A station has vessels in three places, its bsv, its bs and the list of control vessels, and each
// is checked under its own path. The report does not say which station of the list it was.
QString anzahlAusserhalb(const t_DSArray& liste) {
    for (const t_DS& d : liste) {
        // All three texts are made before the first is looked at. The order in the braces decides
        // which is reported when several are bad: bsv before bs before the control vessels. The
        // text is returned by value and so outlives this temporary list.
        for (const QString& f :
             {anzahlAusserhalb(QLatin1String("ds/bsv/mag/anzahl"), d.bsv.Anzahl),
              anzahlAusserhalb(QLatin1String("ds/bs/mag/anzahl"), d.bs.Anzahl),
              anzahlAusserhalb(QLatin1String("ds/arrSteuergefaess/mag/anzahl"), d.arrSteuergefaess)})
            if (!f.isEmpty())
                return f;
    }
    return QString();
}

// ---- Writers ----

void addD9(QString& xml, const QString& tag, double value) {
    // All reals go through this one function, so that they share the same number of decimals. A
    // real written past it could come back with another precision than its neighbours.
    TVizuruz::addXML(xml, tag, value, NACHKOMMA);
}
void addText(QString& xml, const QString& tag, const QString& value) {
    // Plain text passes true as the last argument, while content that is already finished XML
    // passes false everywhere in these writers. Keep the two apart when adding a field: a nested
    // element handed to addText would be treated as text.
    TVizuruz::addXML(xml, tag, value, true);
}

// Writes one tsb element, which is appended directly to the sizing without a list around it.
// tsbLesen looks for it at the same level, and its count is among those checked after loading.
QString tsbXml(const t_TSB& tsb) {
    QString xml;
    addText(xml, X::Zubehoer::artikelnr, tsb.ArtikelNr);
    addD9(xml, X::Zubehoer::groesse, tsb.Groesse);
    addText(xml, X::Zubehoer::bezeichnung, tsb.Bezeichnung);
    TVizuruz::addXML(xml, X::Zubehoer::anzahl, tsb.Anzahl);
    return TVizuruz::xmlTag(X::Zubehoer::tsb, xml, false);
}

// The list writers share one pattern: the fields of an entry are gathered in a string of their
// own, wrapped in the entry's element, and the joined entries are wrapped in the array element.
// zubehoerLesen takes them apart by the same pair of tags, so a change here needs its counterpart
// there.
QString undrolisArrayXml(const t_UndrolisArray& liste) {
    namespace U = X::Undrolis;
    QString xml;
    for (const t_Undrolis& u : liste) {
        // A fresh string for each entry keeps its fields inside its own element. Declared outside
        // the loop it would carry the fields of the earlier entries along into the later ones.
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
        TVizuruz::addXML(xml, U::undrolis, e, false);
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
        TVizuruz::addXML(xml, J::jorvAsen, e, false);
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
        // The area is stored as the number of its enumerator, which makes that number part of the
        // file format. Renumbering the enumeration would change the meaning of projects already
        // saved. bereichLesen turns the number back.
        TVizuruz::addXML(e, U::bereich, static_cast<int>(u.Bereich));
        TVizuruz::addXML(e, U::erzeugerNr, u.ErzeugerNrIfNeeded);
        TVizuruz::addXML(xml, U::ulmek, e, false);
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
        // The additional magnet has no element of its own. Its article number and price are two
        // further values of the separator, and the reader fetches them from the same entry.
        addText(e, P::zusatzMagnet, p.ZusatzMagnetArtNr);
        addD9(e, P::zusatzMagnetPreis, p.ZusatzMagnetPreis);
        TVizuruz::addXML(xml, P::plomik, e, false);
    }
    return TVizuruz::xmlTag(P::plomikArray, xml, false);
}

// The accessories bring their own zubehoer element. The sizing puts it inside a magZubehoer
// element, a station appends it straight to its own fields. Both can be read by zubehoerLesen,
// because that function gets the content of whatever holds the element and looks for zubehoer
// inside it.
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
    TVizuruz::addXML(xml, N::nachspeisung, nachspeisung, false);

    QString nauvrel;
    addText(nauvrel, N::artikelNr, z.NachspeisungNauvrel.ArtikelNr);
    addText(nauvrel, N::artikel, z.NachspeisungNauvrel.Artikel);
    addD9(nauvrel, N::preis, z.NachspeisungNauvrel.Preis);
    TVizuruz::addXML(xml, N::nachspeisungNauvrel, nauvrel, false);
    return TVizuruz::xmlTag(X::Zubehoer::zubehoer, xml, false);
}

// Serves all vessels alike: those of the solutions and of the basic selection, the bsv and bs of a
// station and its control vessels. A field added here must also be added to magLesen, or it is
// lost when the project is opened again.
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
    // Both alternative numbers are 16-bit values in the record. They are written as plain
    // integers, and wortLesen keeps them within 0 to 65535 on the way back.
    TVizuruz::addXML(e, M::alternativeIndex, static_cast<int>(m.AlternativeIndex));
    TVizuruz::addXML(e, M::alternativenGesamt, static_cast<int>(m.AlternativenGesamt));
    addText(e, M::anschlussgroesse, m.Anschlussgroesse);
    return TVizuruz::xmlTag(M::mag, e, false);
}

// The text depends on nothing but the list, so equal lists give equal text. The reader of a sizing
// relies on this when it compares the stored basic selection with the stored vessel list to avoid
// reading it twice. Anything that varied between two calls, such as a running number, would defeat
// that.
QString magArrayXml(const t_MAGArray& liste) {
    QString xml;
    for (const t_MAG& m : liste)
        xml += magXml(m);
    return TVizuruz::xmlTag(X::Mag::magArray, xml, false);
}

// Pump and compressor stations are written by the same function and yield the same dsArray
// element. What kind a list holds is told by the element the caller puts around it, and for the
// single station also by its isPumpe value.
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
        // Both vessels of a station are mag elements with the same tags inside. The bsv and bs
        // elements around them are what keeps them apart, which is why the reader goes down two
        // steps to reach each one.
        TVizuruz::addXML(e, D::bsv, magXml(d.bsv), false);
        TVizuruz::addXML(e, D::bs, magXml(d.bs), false);
        TVizuruz::addXML(e, D::arrSteuergefaess, magArrayXml(d.arrSteuergefaess), false);
        e += zubehoerXml(d.zubehoer);
        TVizuruz::addXML(xml, D::ds, e, false);
    }
    return TVizuruz::xmlTag(D::dsArray, xml, false);
}

// ---- Nested readers ----

t_TSB tsbLesen(const Leser& xml) {
    // Narrows the reader to the tsb element first. The sizing has other elements for article
    // number, name and count in its accessories, and looking these up from the sizing itself could
    // hit one of those.
    const Leser c = xml.element(X::Zubehoer::tsb);
    t_TSB tsb;
    tsb.ArtikelNr = c.text(X::Zubehoer::artikelnr);
    tsb.Groesse = c.zahl(X::Zubehoer::groesse);
    tsb.Bezeichnung = c.text(X::Zubehoer::bezeichnung);
    tsb.Anzahl = c.ganzzahl(X::Zubehoer::anzahl);
    return tsb;
}

// Any number other than ABSICHERUNG_WE_NR ends as ABSICHERUNG_SYSTEM_NETZ. The comparison, instead
// of a cast, ensures that a number from a damaged file cannot become an enumerator that does not
// exist.
t_enumDatanormBereich bereichLesen(QLatin1String tag, const Leser& xml) {
    return xml.ganzzahl(tag, ABSICHERUNG_SYSTEM_NETZ, ABSICHERUNG_WE_NR, ABSICHERUNG_SYSTEM_NETZ) ==
                   ABSICHERUNG_WE_NR
               ? ABSICHERUNG_WE_NR
               : ABSICHERUNG_SYSTEM_NETZ;
}

quint8 byteLesen(QLatin1String tag, const Leser& xml) {
    // The range is handed over before the narrowing cast, as a bare cast would keep just the
    // lowest eight bits: a stored 300 would silently become 44, a different and plausible looking
    // kind of vessel.
    return static_cast<quint8>(xml.ganzzahl(tag, 0, 255, 0));
}

quint16 wortLesen(QLatin1String tag, const Leser& xml) {
    // The same guard for 16 bits: cast without the range, a stored 70000 would become 4464.
    return static_cast<quint16>(xml.ganzzahl(tag, 0, 65535, 0));
}

// The accessories from the content of the element that holds one zubehoer element.
t_Zubehoer zubehoerLesen(const Leser& xml) {
    namespace N = X::Nachspeisung;
    const Leser c = xml.element(X::Zubehoer::zubehoer);
    t_Zubehoer z;
    z.UndrolisErforderlich = c.wahr(X::Zubehoer::undrolisErforderlich);

    // The first tag names the array, the second its entries. The entries are appended in stored
    // order, so the list comes back in the order in which it was written.
    for (const Leser& e : c.eintraege(X::Undrolis::undrolisArray, X::Undrolis::undrolis)) {
        namespace U = X::Undrolis;
        t_Undrolis u;
        u.Typ = e.text(U::typ);
        u.Artikel_Nr = e.text(U::artikelNr);
        u.Preis = e.zahl(U::preis);
        u.MAG = e.wahr(U::mag);
        u.Glycol = e.wahr(U::glycol);
        u.Anlagenvolumen = e.zahl(U::anlagenvolumen);
        u.Temperatur = e.zahl(U::temperatur);
        u.Enddruck = e.zahl(U::enddruck);
        u.Mindruck = e.zahl(U::mindruck);
        u.zulBetrUeberdr = e.zahl(U::zulBetrUeberdr);
        z.Undrolis.append(u);
    }

    for (const Leser& e : c.eintraege(X::JorvAsen::jorvAsenArray, X::JorvAsen::jorvAsen)) {
        namespace J = X::JorvAsen;
        t_JorvAsen j;
        j.Artikelnummer = e.text(J::artikelNr);
        j.Bezeichnung = e.text(J::bezeichnung);
        j.dHSoll = e.zahl(J::dhSoll);
        j.Patronen = e.ganzzahl(J::patronen);
        j.Nachspeisung = e.zahl(J::nachspeisung);
        j.Preis = e.zahl(J::preis);
        z.JorvAsen.append(j);
    }

    for (const Leser& e : c.eintraege(X::Ulmek::ulmekArray, X::Ulmek::ulmek)) {
        namespace U = X::Ulmek;
        t_Ulmek u;
        u.Artikelnummer = e.text(U::artikelNr);
        u.Bezeichnung = e.text(U::bezeichnung);
        u.Anzahl = e.ganzzahl(U::anzahl);
        u.Groesse = e.zahl(U::groesse);
        u.Preis = e.zahl(U::preis);
        // Goes through bereichLesen and not through a plain integer, so that the area is one of
        // the two known enumerators even when the stored number is not.
        u.Bereich = bereichLesen(U::bereich, e);
        u.ErzeugerNrIfNeeded = e.ganzzahl(U::erzeugerNr);
        z.Entlueftung.append(u);
    }

    for (const Leser& e : c.eintraege(X::Plomik::plomikArray, X::Plomik::plomik)) {
        namespace P = X::Plomik;
        t_Entschlammung p;
        p.Artikelnummer = e.text(P::artikelNr);
        p.Bezeichnung = e.text(P::bezeichnung);
        p.Anzahl = e.ganzzahl(P::anzahl);
        p.Groesse = e.zahl(P::groesse);
        p.Preis = e.zahl(P::preis);
        p.Bereich = bereichLesen(P::bereich, e);
        p.ErzeugerNrIfNeeded = e.ganzzahl(P::erzeugerNr);
        p.ZusatzMagnetArtNr = e.text(P::zusatzMagnet);
        p.ZusatzMagnetPreis = e.zahl(P::zusatzMagnetPreis);
        z.Entschlammung.append(p);
    }

    // The softening units carry a value of the same name as the make-up unit: the make-up unit is the
    // element beside the lists.
    const Leser ns = c.element(N::nachspeisung);
    // Read through ns, the element of the make-up unit itself. The type is a plain integer here,
    // with no range imposed on it.
    z.Nachspeisung.Typ = ns.ganzzahl(N::typ);
    z.Nachspeisung.ArtikelNr = ns.text(N::artikelNr);
    z.Nachspeisung.Artikel = ns.text(N::artikel);
    z.Nachspeisung.Preis = ns.zahl(N::preis);

    const Leser nv = c.element(N::nachspeisungNauvrel);
    z.NachspeisungNauvrel.ArtikelNr = nv.text(N::artikelNr);
    z.NachspeisungNauvrel.Artikel = nv.text(N::artikel);
    z.NachspeisungNauvrel.Preis = nv.zahl(N::preis);
    return z;
}

// One vessel from the content of its mag element.
t_MAG magLesen(const Leser& e) {
    namespace M = X::Mag;
    t_MAG m;
    // Whatever integer is stored is taken over at this point. The counts are judged together after
    // all lists of the sizing have been read, because a bad one discards the sizing and not just
    // this vessel.
    m.Anzahl = e.ganzzahl(M::anzahl);
    m.MAG_Art = e.text(M::magArt);
    m.Artikel_Nr = e.text(M::artikelNr);
    m.Volumen = e.zahl(M::volumen);
    m.MAG_Art_ID = byteLesen(M::magArtID, e);
    m.VMax = e.wahr(M::vMax);
    m.Betriebsdruck = e.zahl(M::betriebsdruck);
    m.Sicherheitsventil = e.zahl(M::sicherheitsventil);
    m.Hoehe = e.zahl(M::hoehe);
    m.Durchmesser = e.zahl(M::durchmesser);
    m.Vorgaenger = e.text(M::vorgaenger);
    m.Nachfolger = e.text(M::nachfolger);
    m.Turboventil = e.zahl(M::turboventil);
    m.GP = e.zahl(M::gp);
    m.GP_Export = e.zahl(M::gpExport);
    m.GV = e.zahl(M::gv);
    m.Kappenventil = e.text(M::kappenventil);
    m.Preis = e.zahl(M::preis);
    m.Sprache_ID = e.text(M::spracheID);
    m.AlternativeIndex = wortLesen(M::alternativeIndex, e);
    m.AlternativenGesamt = wortLesen(M::alternativenGesamt, e);
    m.Anschlussgroesse = e.text(M::anschlussgroesse);
    return m;
}

// The vessels of the magArray element in xml.
t_MAGArray magArrayLesen(const Leser& xml) {
    // Used for the vessel solutions, the basic selection, the control vessels of a station and the
    // sizing's standard control vessels. The caller passes the element around magArray, since all
    // four use the same tags inside.
    const QList<Leser> eintraege = xml.eintraege(X::Mag::magArray, X::Mag::mag);
    t_MAGArray liste;
    liste.reserve(eintraege.size());
    for (const Leser& e : eintraege)
        liste.append(magLesen(e));
    return liste;
}

// The stations of the dsArray element in xml.
t_DSArray dsArrayLesen(const Leser& xml) {
    namespace D = X::Ds;
    const QList<Leser> eintraege = xml.eintraege(D::dsArray, D::ds);
    t_DSArray liste;
    liste.reserve(eintraege.size());
    for (const Leser& e : eintraege) {
        t_DS d;
        d.MAG_Art_ID = byteLesen(D::magArtID, e);
        d.Bezeichnung = e.text(D::bezeichnung);
        d.BezeichnungFuerBS = e.text(D::bezeichnungFuerBS);
        d.Artikel_NR = e.text(D::artikelNr);
        d.ANR_ID = e.ganzzahl(D::anrID);
        d.p0 = e.zahl(D::p0);
        d.pAus = e.zahl(D::pAus);
        d.Pumpengruppe = e.ganzzahl(D::pumpengruppe);
        d.isPumpe = e.wahr(D::isPumpe);
        d.Preis = e.zahl(D::preis);
        d.Druckanstieg = e.zahl(D::druckanstieg);
        d.KennlinienWMF = e.text(D::kennlinienWmf);
        // Two steps down, mirroring the writer: first the bsv element that says which vessel it
        // is, then the mag element with its values. Handing the bsv element itself to magLesen
        // would leave it one level too high.
        d.bsv = magLesen(e.element(D::bsv).element(X::Mag::mag));
        d.bs = magLesen(e.element(D::bs).element(X::Mag::mag));
        d.arrSteuergefaess = magArrayLesen(e.element(D::arrSteuergefaess));
        // The station entry itself is passed, because its zubehoer element lies directly among the
        // station's fields and zubehoerLesen finds it there.
        d.zubehoer = zubehoerLesen(e);
        // The station carries vessel and accessory lists, so it is moved instead of copied. It is
        // not used again after this and is built anew in the next round.
        liste.append(std::move(d));
    }
    return liste;
}

} // namespace

namespace {

// The element "ergebnisAuslegung" around the sizings already written, put together in one piece of
// memory of its final size: the list is large.
QString ergebnisElement(const QStringList& auslegungen) {
    // An element costs its name twice plus five signs: two for "<>" and three for "</>". Two
    // elements therefore need twice both names plus 10. With names of 2 and 3 letters that is 2 *
    // 5 + 10 = 20, as in <ab><cde></cde></ab>. The sizings' own lengths are added below.
    qsizetype laenge = 2 * (XmlHeizung::ergebnisAuslegung.size() + X::auslegungsListe.size()) + 10;
    for (const QString& auslegung : auslegungen)
        laenge += auslegung.size();
    QString xml;
    // A wrong length does no harm to the result, as the string grows when needed. It would cost a
    // second allocation and a copy of the text.
    xml.reserve(laenge);
    // The elements are opened outer before inner and must be closed the other way round, otherwise
    // the text is not well-formed XML. loadXml descends in this same order.
    TVizuruz::oeffneXML(xml, XmlHeizung::ergebnisAuslegung);
    TVizuruz::oeffneXML(xml, X::auslegungsListe);
    for (const QString& auslegung : auslegungen)
        xml += auslegung;
    TVizuruz::schliesseXML(xml, X::auslegungsListe);
    TVizuruz::schliesseXML(xml, XmlHeizung::ergebnisAuslegung);
    return xml;
}

} // namespace

// Null entries are skipped, so the stored list can be shorter than the one given and later sizings
// move up: of three with an empty second one, the third comes back at index 1. An empty list still
// yields both surrounding elements.
QString TAusdehnungAuslegung::createXmlFromList(const TAuslegungListe& objList) {
    QStringList auslegungen;
    for (const auto& auslegung : objList)
        if (auslegung)
            auslegungen.append(auslegungInXmlSchreiben(*auslegung));
    return ergebnisElement(auslegungen);
}

// A single sizing is stored as a list of one, so that loadXml reads it without a separate form.
QString TAusdehnungAuslegung::createXml(const TAusdehnungAuslegung& auslegung) {
    return ergebnisElement({auslegungInXmlSchreiben(auslegung)});
}

TAuslegungListe TAusdehnungAuslegung::loadXml(TQuiranTools* toolsObject, const QString& xmlContent,
                                              bool AOwnsObject, t_enumProgrammteil einsatzbereich) {
    // The returned list always owns its sizings.
    Q_UNUSED(AOwnsObject);
    // The part is taken from each sizing's own stored auslegenFuer, so this argument has no
    // influence on the result.
    Q_UNUSED(einsatzbereich);
    TAuslegungListe liste;
    // The collective name of the stored sizings goes along with the reader, so that losses found
    // while reading are reported under the same name as those found by the checks further down.
    const Leser c =
        Leser(toolsObject, GESPEICHERTE_AUSLEGUNGEN, xmlContent).element(XmlHeizung::ergebnisAuslegung);
    if (c.leer())
        return liste;
    // A sizing that auslegungAusXmlLesen rejects is left out just like an empty one, so the
    // returned list may be shorter than the stored one. Callers cannot conclude from an index
    // which stored entry they have.
    for (const Leser& e : c.eintraege(X::auslegungsListe, X::auslegung)) {
        // An empty stored element is no sizing: the part calculates afresh instead of finding a gap.
        if (auto auslegung = auslegungAusXmlLesen(toolsObject, e))
            liste.push_back(std::move(auslegung));
    }
    return liste;
}

// Reads the members directly and calculates nothing. Restoring does not calculate either, so a
// member that is missing here comes back with the constructor's value and not with the one the
// result was based on. Extend this function and auslegungAusXmlLesen together.
QString TAusdehnungAuslegung::auslegungInXmlSchreiben(const TAusdehnungAuslegung& a) {
    QString xml;
    addD9(xml, X::vSoll, a.vSoll);
    addD9(xml, X::ve, a.ve);
    addD9(xml, X::vv, a.vv);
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
    // The choice is stored as an index into the vessel list written below, so the order of that
    // list must not change between here and the reader. The same goes for the two station choices.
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
    // The element name differs from the member's: what is stored as dsTypAuswahl is whether the
    // pump station is the chosen kind. The reader pairs the two in the same way.
    TVizuruz::addXML(xml, X::dsTypAuswahl, a.dsTypPumpeAlsStandard);
    // The vessel solutions, the basic selection and the standard control vessels are all magArray
    // elements. The element around each, magLoesung here, is the only thing that tells them apart.
    TVizuruz::addXML(xml, X::Mag::magLoesung, magArrayXml(a.MAGs), false);
    TVizuruz::addXML(xml, X::Zubehoer::magZubehoer, zubehoerXml(a.magZubehoer), false);
    TVizuruz::addXML(xml, X::Ds::dsPumpeLoesung, dsArrayXml(a.DSs_Pumpen), false);
    TVizuruz::addXML(xml, X::Ds::dsKompressorLoesung, dsArrayXml(a.DSs_Kompressoren), false);
    // The basic selection is stored in full even where it equals the vessel list. It has to be
    // kept because magGrundauswahl restores a vessel from it after the user has changed the size
    // or count.
    TVizuruz::addXML(xml, X::Mag::magGrundLoesung, magArrayXml(a.standardMAGs), false);
    TVizuruz::addXML(xml, X::Ds::dsDorviWaermedaemmung, a.dsMitDorvikenWaermedaemmung);
    xml += tsbXml(a.tsb);
    // The flag records whether the sizing has these options at all. Without it, missing options
    // could not be told from options that were stored empty. The content follows when they exist,
    // and the reader loads it when the flag is set.
    TVizuruz::addXML(xml, X::Mag::magMsrEnabled, a.msrMAG != nullptr);
    if (a.msrMAG)
        TVizuruz::addXML(xml, X::Mag::magMsr, a.msrMAG->createXML(), false);
    TVizuruz::addXML(xml, X::Ds::dsMsrEnabled, a.msrDS != nullptr);
    if (a.msrDS)
        TVizuruz::addXML(xml, X::Ds::dsMsr, a.msrDS->createXML(), false);
    TVizuruz::addXML(xml, X::Ds::dsDorviMitSteuergefaess, a.dsWithDorvikenSteuergefaess);
    TVizuruz::addXML(xml, X::Ds::dsStandardArrDorviSteuergefaess,
                     magArrayXml(a.dsStandardArrDorvikenSteuergefaess), false);
    return TVizuruz::xmlTag(X::auslegung, xml, false);
}

std::unique_ptr<TAusdehnungAuslegung> TAusdehnungAuslegung::auslegungAusXmlLesen(TQuiranTools* toolsObject,
                                                                                 const TQuiranXmlLeser& xml) {
    // A null result is the sign for "no sizing here", and loadXml skips it. The same result is
    // used further down when a count is out of range.
    if (xml.leer())
        return nullptr;

    // Every value of the sizing itself is written before the nested lists, so the first element of a
    // name is the sizing's own.
    std::unique_ptr<TAusdehnungAuslegung> a(new TAusdehnungAuslegung(toolsObject));
    // Restoring itself needs no query, but the sizing must go on working afterwards: without a
    // database magGefaessGroesseAendern finds no article and tells the user there is no larger or
    // smaller vessel.
    if (!a->database && a->tools)
        a->database = a->tools->getDBAccess();

    a->vSoll = xml.zahl(X::vSoll);
    a->ve = xml.zahl(X::ve);
    a->vv = xml.zahl(X::vv);
    a->pe = xml.zahl(X::pe);
    a->p0 = xml.zahl(X::p0);
    a->vnpa = xml.zahl(X::vnpa);
    a->n = xml.zahl(X::n);
    a->wz = xml.zahl(X::wz);
    a->pSoll = xml.zahl(X::pSoll);
    a->vskw = xml.zahl(X::vskw);
    a->v = xml.zahl(X::v);
    a->hSoll = xml.ganzzahl(X::hSoll);
    a->dmSoll = xml.ganzzahl(X::dmSoll);
    // Taken as stored for now. Whether the index fits can only be decided once the vessel list has
    // been read, which happens further down.
    a->magWahl = xml.ganzzahl(X::magWahl);
    a->einsatzbereich = static_cast<qint8>(xml.ganzzahl(X::einsatzbereich));
    a->dsAusgewaehlt = xml.wahr(X::dsAusgewaehlt);
    a->bErgebnisAlternative = xml.wahr(X::ergebnisAlternative);
    // The bounds are checked before the cast, so that a damaged number does not become a part that
    // does not exist. They are tied to the first and last enumerator: one added after
    // ERDWAERMEQUELLE falls outside the accepted range unless the upper bound moves with it.
    a->auslegenFuer =
        static_cast<t_enumProgrammteil>(xml.ganzzahl(X::auslegenFuer, AUSWAHL, ERDWAERMEQUELLE, AUSWAHL));
    a->magPreis = xml.zahl(X::magPreis);
    a->region = xml.text(X::region);
    a->entschlammung = xml.wahr(X::entschlammung);
    a->entschlSchutzAnlage = xml.wahr(X::entschlSchutzAnlage);
    a->entschlSchutzErzeuger = xml.wahr(X::entschlSchutzErzeuger);
    a->entschlSchutzDurchGewaehlt = static_cast<qint8>(xml.ganzzahl(X::entschlSchutzDurchGewaehlt));
    a->glycol = xml.wahr(X::glycol);
    a->wasserSoll = xml.zahl(X::wasserSoll);
    a->pnsp = xml.zahl(X::pnsp);
    a->pst = xml.zahl(X::pst);
    a->temp = xml.zahl(X::temp);
    a->stb = xml.zahl(X::stb);
    a->dhSoll = xml.zahl(X::dhSoll);
    a->dhSollWirk = xml.zahl(X::dhSollWirk);
    a->vGes = xml.zahl(X::vGes);
    a->swkiFaktor = xml.zahl(X::swkiFaktor);
    a->qMini = xml.ganzzahl(X::qMini);
    a->qGes = xml.ganzzahl(X::qGes);
    // The same bounded reading as for the part. A kind of multi-pump plant added after
    // ZWEI_VERBUNDENE_STATIONEN needs the upper bound raised here.
    a->mehrPumpen = static_cast<t_enumMehrpumpenanlage>(
        xml.ganzzahl(X::mehrPumpen, KEINE, ZWEI_VERBUNDENE_STATIONEN, KEINE));
    a->laermschutz = xml.wahr(X::laermschutz);
    a->trinkwassernetz = xml.wahr(X::trinkwassernetz);
    a->enthaertung = xml.wahr(X::enthaertung);
    a->autoBetriebNachspStoer = xml.wahr(X::autoBetriebNachspStoer);
    a->dsGruppe = xml.ganzzahl(X::dsGruppe);
    a->besteLoesung = static_cast<t_enumLoesungstyp>(xml.ganzzahl(X::besteLoesung, MAG, DS_KOMPRESSOR, MAG));
    a->grundpreis = xml.zahl(X::grundpreis);
    a->entgasungGewaehlt = static_cast<qint8>(xml.ganzzahl(X::entgasungGewaehlt));
    a->dsWahlPumpe = xml.ganzzahl(X::dsWahlPumpe);
    a->dsWahlKompressor = xml.ganzzahl(X::dsWahlKompressor);
    a->dsPreisPumpe = xml.zahl(X::dsPreisPumpe);
    a->dsPreisKompressor = xml.zahl(X::dsPreisKompressor);
    a->dsTypPumpeAlsStandard = xml.wahr(X::dsTypAuswahl);
    a->dsMitDorvikenWaermedaemmung = xml.wahr(X::Ds::dsDorviWaermedaemmung);
    a->dsWithDorvikenSteuergefaess = xml.wahr(X::Ds::dsDorviMitSteuergefaess);

    a->tsb = tsbLesen(xml);
    a->MAGs = magArrayLesen(xml.element(X::Mag::magLoesung));
    a->magZubehoer = zubehoerLesen(xml.element(X::Zubehoer::magZubehoer));
    a->DSs_Pumpen = dsArrayLesen(xml.element(X::Ds::dsPumpeLoesung));
    a->DSs_Kompressoren = dsArrayLesen(xml.element(X::Ds::dsKompressorLoesung));
    // The basic selection is mostly the vessel list itself, stored a second time: text for text the
    // same, it is the same list, read once.
    const QStringView grundLoesung = xml.roh(X::Mag::magGrundLoesung);
    // Once the user has changed one vessel, the two texts differ and the basic selection is read
    // for itself. The test for empty is needed because two missing elements would also compare as
    // equal, though nothing was stored.
    a->standardMAGs = !grundLoesung.isEmpty() && grundLoesung == xml.roh(X::Mag::magLoesung)
                          ? a->MAGs
                          : magArrayLesen(xml.element(X::Mag::magGrundLoesung));
    a->dsStandardArrDorvikenSteuergefaess =
        magArrayLesen(xml.element(X::Ds::dsStandardArrDorviSteuergefaess));

    // A count no sizing gives (a negative one, a billion vessels) would reach the article lists and the
    // documents: the sizing is damage, told, and the part sizes afresh in its place.
    for (const QString& f :
         {anzahlAusserhalb(QLatin1String("magLoesung/magArray/mag/anzahl"), a->MAGs),
          anzahlAusserhalb(QLatin1String("magGrundLoesung/magArray/mag/anzahl"), a->standardMAGs),
          anzahlAusserhalb(a->DSs_Pumpen), anzahlAusserhalb(a->DSs_Kompressoren),
          anzahlAusserhalb(QLatin1String("dsStandardArrDorviSteuergefaess/magArray/mag/anzahl"),
                           a->dsStandardArrDorvikenSteuergefaess),
          anzahlAusserhalb(QLatin1String("tsb/anzahl"), a->tsb.Anzahl)}) {
        // Just the first bad count is reported, since the sizing is given up with it. This must
        // stand before the choices are checked: otherwise choices and prices would be corrected,
        // and reported, for a sizing that is then thrown away.
        if (!f.isEmpty()) {
            meldeLadeverlust(toolsObject, GESPEICHERTE_AUSLEGUNGEN, f);
            return nullptr;
        }
    }

    // A stored choice must fit the stored lists; one that does not falls back to the best solution the
    // selection would have chosen (the first vessel solution, the cheapest priced station of the kind),
    // or to none when the list is empty, and takes that solution's price.
    // Such a choice is damage, and told.
    const auto meldeWahl = [toolsObject](QLatin1String tag, int wahl) {
        // The message names the element and the index as it was stored, so this has to be called
        // before the choice is corrected.
        meldeLadeverlust(toolsObject, GESPEICHERTE_AUSLEGUNGEN,
                         QStringLiteral("<%1> ausserhalb seiner Liste: %2").arg(tag).arg(wahl));
    };
    if (!a->MAGs.isEmpty()) {
        // Valid indices run from 0 to size - 1: with three vessels, 3 and -1 are both outside. A
        // choice that fits is left alone together with its stored price, so an opened project
        // shows the price that was saved.
        if (a->magWahl < 0 || a->magWahl >= a->MAGs.size()) {
            meldeWahl(X::magWahl, a->magWahl);
            a->magWahl = 0;
            // The stored price belonged to the lost choice. Without this line the first vessel
            // solution would be shown at the price of another one.
            a->magPreis = a->magLoesungPreis(0);
        }
    } else if (a->magWahl != 0 && a->magWahl != KEINE_WAHL) {
        // With an empty list, 0 and KEINE_WAHL both count as an ordinary stored state: they stay
        // as they are and are not reported. Any other index points to a solution that is gone.
        meldeWahl(X::magWahl, a->magWahl);
        a->magWahl = KEINE_WAHL;
    }
    // One rule for both kinds of station. Choice and price come in as references to the sizing's
    // own members, so the correction takes effect there directly.
    const auto stationsWahl = [&a, &meldeWahl](QLatin1String tag, const t_DSArray& liste, int& wahl,
                                               double& preis) {
        if (!liste.isEmpty()) {
            if (wahl < 0 || wahl >= liste.size()) {
                meldeWahl(tag, wahl);
                // Differs from the vessels, where the first entry is taken: here the list is
                // searched for the cheapest priced station, and the price reference is passed
                // along with it.
                wahl = a->dsGuenstigsteStation(liste, preis);
            }
        } else if (wahl != 0 && wahl != KEINE_WAHL) {
            meldeWahl(tag, wahl);
            wahl = KEINE_WAHL;
        }
    };
    // Each call must name tag, list, choice and price of the same kind. A mix-up would compile and
    // check the pump index against the compressor list.
    stationsWahl(X::dsWahlPumpe, a->DSs_Pumpen, a->dsWahlPumpe, a->dsPreisPumpe);
    stationsWahl(X::dsWahlKompressor, a->DSs_Kompressoren, a->dsWahlKompressor, a->dsPreisKompressor);
    // The basic selection belongs to the vessel list entry by entry.
    if (a->standardMAGs.size() != a->MAGs.size())
        a->standardMAGs = a->MAGs;

    // The options are handed the sizing itself, so they are loaded after its lists and choices
    // have been put in order. The raw pointer they get stays valid when the sizing is returned,
    // because moving the unique_ptr into loadXml's list does not move the object. Where a flag is
    // not set, the pointer stays null.
    std::unique_ptr<THeizungsanlageMsrOptionen> optionenMAG;
    std::unique_ptr<THeizungsanlageMsrOptionen> optionenDS;
    if (xml.wahr(X::Mag::magMsrEnabled))
        optionenMAG = THeizungsanlageMsrOptionen::loadXML(toolsObject, xml.element(X::Mag::magMsr), a.get(),
                                                          a->auslegenFuer);
    if (xml.wahr(X::Ds::dsMsrEnabled))
        optionenDS = THeizungsanlageMsrOptionen::loadXML(toolsObject, xml.element(X::Ds::dsMsr), a.get(),
                                                         a->auslegenFuer);
    // Both go over in one call and the sizing owns them from then on; the two local pointers are
    // empty afterwards.
    a->setzeMsrOptionen(std::move(optionenMAG), std::move(optionenDS));
    // Stored under another language, its texts show the one chosen now.
    a->folgeSprache();
    return a;
}
