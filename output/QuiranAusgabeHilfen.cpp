#include "output/QuiranAusgabeHilfen.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungErgebnisPartner.h"
#include "modules/DruckerhoehungBerechnung.h"
#include "modules/WaermeuebertragerBerechnung.h"
#include "modules/WaermeuebertragerMeldungen.h"
#include "output/QuiranKennzeilen.h"

#include "output/QuiranFeldstellen.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

QStringList ausgabeZeilen(const QString& text) {
    static const QRegularExpression zeilenende(QStringLiteral("\r\n|\n|\r"));
    return text.split(zeilenende);
}

QString ohneSteuerzeichen(const QString& text) {
    QString res = text;
    for (QChar& c : res)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    return res;
}

QString mitDoppelpunkt(const QString& label) {
    const QString doppelpunkt = QStringLiteral(":");
    return label.endsWith(doppelpunkt) ? label : label + doppelpunkt;
}

QString stationshinweis(const TQuiranBLL& texte, const QLocale& locale,
                        const std::optional<t_Netzdruecke>& netz) {
    if (!netz)
        return texte.getLocalizedString(10621,
                                        QStringLiteral("Die Ausdehnungsgefäße der Druckhaltestation "
                                                       "dürfen vor der Inbetriebnahme nicht mit Wasser "
                                                       "vorgefüllt sein."));
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(
            texte.getLocalizedString(760, QStringLiteral("Supply pressure of the mains is")),
            zahlGerundet(netz->versorgung, druckStellen(netz->versorgung), locale),
            texte.getLocalizedString(
                761, QStringLiteral("bar (ü). The actual cut off pressure when using a pressure booster is")),
            zahlGerundet(netz->ausschalt, druckStellen(netz->ausschalt), locale),
            texte.getLocalizedString(762,
                                     QStringLiteral("bar(ü). Die Ausdehnungsgefäße der Druckhaltestation "
                                                    "dürfen vor der Inbetriebnahme nicht mit Wasser "
                                                    "vorgefüllt sein.")));
}

QList<t_Listengruppe> listengruppen(TQuiranTools* tools, t_enumProgrammteil teil,
                                    const t_ArrQuiranInputDatanormArtikel& liste) {
    QList<t_Listengruppe> gruppen;
    for (const t_InnerArrQuiranInputDatanorm& g : liste)
        gruppen.append({g, {}});
    const TQuiranProgrammteilBerechnung* m = tools ? tools->getProgrammteil(teil) : nullptr;
    if (!m)
        return gruppen;
    for (const t_Fehlteil& f : m->fehlendeTeile()) {
        const auto eigene = std::find_if(gruppen.begin(), gruppen.end(), [&f](const t_Listengruppe& g) {
            return g.gruppe.Bereich == f.bereich;
        });
        if (eigene != gruppen.end()) {
            if (!eigene->fehlteile.contains(f))
                eigene->fehlteile.append(f);
            continue;
        }
        const auto spaeter = std::find_if(gruppen.cbegin(), gruppen.cend(), [&f](const t_Listengruppe& g) {
            return g.gruppe.Bereich > f.bereich;
        });
        t_Listengruppe g;
        g.gruppe.Bereich = f.bereich;
        g.fehlteile.append(f);
        gruppen.insert(spaeter - gruppen.cbegin(), g);
    }
    return gruppen;
}

QStringList fehlteilZeilen(const TQuiranBLL& texte, const t_Fehlteil& fehlteil, t_Fehlteilleser leser,
                           bool unterTitel) {
    const QString keine = texte.getLocalizedString(572, QStringLiteral("Keine Lösung gefunden"));
    return {unterTitel && fehlteil.eigeneGruppe ? keine : QStringLiteral("%1: %2").arg(fehlteil.was, keine),
            leser == t_Fehlteilleser::PLANER ? fehlteil.mitRat() : fehlteil.grund};
}

bool teilHatArtikelliste(t_enumProgrammteil teil) {
    const t_ProgrammteilZeile* z = programmteilZeile(teil);
    return z && z->artikelliste;
}

bool zeigeArtikelnummer(const QString& nummer, bool hatPreis, const t_QuiranDatanorm& texte) {
    return TQuiranDatabaseAccess::IsNumeric(nummer) || (hatPreis && !texte.Kurztext1.isEmpty());
}

QString schreibfehlerMeldung(const TQuiranTools* tools, const QString& datei,
                             const t_Schreibergebnis& ergebnis) {
    return ::schreibfehlerMeldung(
        TQuiranBLL::getLocalizedString(3121, QStringLiteral("Datei konnte nicht gespeichert werden."), tools),
        datei, ergebnis);
}

namespace {

// The sizing that lists its solution in the article group bereich of part teil: the whole part's in the
// plant's group; a generator protected on its own lists its vessel in the generator's group, numbered from 1.
const TAusdehnungAuslegung* auslegungDerGruppe(TQuiranTools* tools, t_enumProgrammteil teil,
                                               t_enumDatanormBereich bereich, int gruppenNr) {
    const bool erzeuger = bereich == ABSICHERUNG_WE_NR;
    if (erzeuger && gruppenNr < 1)
        return nullptr;
    if (teil == HEIZUNGSANLAGE) {
        const TAusdehnungBerechnung* m = tools->getHeizungsanlage();
        return m ? m->getHeizungAuslegung(erzeuger ? gruppenNr - 1 : -1) : nullptr;
    }
    if (const auto* m = dynamic_cast<const TErgebnisTeil*>(tools->getProgrammteil(teil)))
        return erzeuger ? m->getErzeugerAuslegung(gruppenNr - 1) : m->getErgebnisAuslegung(false);
    return nullptr;
}

} // namespace

QStringList artikelZusatztext(TQuiranTools* tools, t_enumProgrammteil teil, t_enumDatanormBereich bereich,
                              const QString& artikelnummer, int gruppenNr) {
    if (!tools)
        return {};
    if (teil == DRUCKERHOEHUNG) {
        const TDruckerhoehungBerechnung* m = tools->getDruckerhoehung();
        return m ? m->artikelZusatztext(bereich, artikelnummer) : QStringList();
    }
    const TAusdehnungAuslegung* W = auslegungDerGruppe(tools, teil, bereich, gruppenNr);
    return W ? W->vordruckZusatztext(artikelnummer) : QStringList();
}

QStringList artikelMangel(TQuiranTools* tools, const TQuiranBLL& texte, t_enumProgrammteil teil,
                          const QString& artikelnummer, const QLocale& locale) {
    const TWaermeuebertragerBerechnung* m =
        tools && teil == WAERMEUEBERTRAGER ? tools->getWaermeuebertrager() : nullptr;
    if (!m || !m->isErgebnisVorhanden() || !m->getEingabe() || artikelnummer.isEmpty() ||
        m->getErgebnisQuiranProdukt(m->getIndexAktuell()).produkt.ArtNr != artikelnummer)
        return {};
    return erfuellungszeilen(texte, erfuellungDes(m->getErgebnis(), *m->getEingabe()), locale, 1);
}

QString artikelRolle(TQuiranTools* tools, t_enumProgrammteil teil, t_enumDatanormBereich bereich,
                     const QString& artikelnummer) {
    // A station, and with it a control vessel, serves the whole plant only.
    const TAusdehnungAuslegung* W =
        tools && bereich == ABSICHERUNG_SYSTEM_NETZ ? auslegungDerGruppe(tools, teil, bereich, 0) : nullptr;
    const QString rolle = W ? W->steuergefaessRolle(artikelnummer) : QString();
    // The printout runs the first lines of an article into one paragraph: the colon keeps the role apart.
    return rolle.isEmpty() ? rolle : rolle + u':';
}

QString datenblattTitel(const QString& ueberschrift, const QString& bezeichnung) {
    // The catalogue's name starts with the brand that the heading names already.
    const QString name = bezeichnung.trimmed();
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    const QString marke = blank > 0 ? name.left(blank) : name;
    const bool markeGenannt =
        !marke.isEmpty() && ueberschrift.split(QLatin1Char(' ')).contains(marke, Qt::CaseInsensitive);
    const QString typ = !markeGenannt ? name : blank > 0 ? name.mid(blank + 1).trimmed() : QString();
    return typ.isEmpty() ? ueberschrift : QStringLiteral("%1 %2").arg(ueberschrift, typ);
}

t_Kennzeilen nennvolumenKennzeilen(const t_Nennvolumenherleitung& h) {
    const t_TextId liter{615, "Liter"};
    const t_TextId prozent{2846, "%"};
    const t_TextId bar{291, "bar(ü)"};
    t_Kennzeilen k;
    // The plant's water as it enters: its expansion, the reserve and the steam volume beside it, in tenths
    // of a litre.
    const auto wasserzeilen = [&] {
        if (h.ausdehnungsvolumen > 0.0)
            k.zahl({741, "Ausdehnungsvolumen"}, h.ausdehnungsvolumen, literStellen(h.ausdehnungsvolumen),
                   liter, {862, "Ve"});
        if (h.vorlage > 0.0)
            k.zahl({870, "Wasservorlage"}, h.vorlage, literStellen(h.vorlage), liter, {3188, "Vv"});
        if (h.dampf > 0.0)
            k.zahl({11740, "Dampfvolumen der Kollektoren"}, h.dampf, literStellen(h.dampf), liter);
    };
    if (h.nutzanteil > 0.0) {
        wasserzeilen();
        k.zahl({1012, "VWasser"}, h.wasser, literStellen(h.wasser), liter)
            .zahl({11706, "Nutzbarer Anteil der Gefäße"}, h.nutzanteil * 100.0, 0, prozent);
    } else if (h.ausAnlage > 0.0) {
        const bool mitEntgaser = h.entgaserVolumen > 0.0;
        const bool mitUhlmann = h.uhlmann > 0.0;
        // The plant's own volume from its water and the pressures' factor, where the sizing kept its water.
        if (h.ausdehnungsvolumen > 0.0) {
            wasserzeilen();
            // A water heater's vessel is sized from its pre-pressure and the safety valve's response
            // pressure.
            if (h.psv > 0.0)
                k.zahl({869, "Mindestbetriebs-/Vordruck"}, h.p0, druckStellen(h.p0), bar, {2968, "po"})
                    .zahl({242, "Ansprechdruck Sicherheitsventil"}, h.psv, druckStellen(h.psv), bar,
                          {802, "psv"});
            else
                k.zahl({651, "Mindestbetriebsdruck"}, h.p0, druckStellen(h.p0), bar, {2968, "po"})
                    .zahl({1359, "Anlagenenddruck"}, h.pe, druckStellen(h.pe), bar, {2966, "pe"});
        } else if (mitEntgaser) {
            k.zahl({651, "Mindestbetriebsdruck"}, h.p0, druckStellen(h.p0), bar, {2968, "po"})
                .zahl({1359, "Anlagenenddruck"}, h.pe, druckStellen(h.pe), bar, {2966, "pe"});
        }
        // Without a second volume the plant's own is the required one, which the last row names. Where a
        // share is added or a volume set against it, the volumes stand in the tenths they are taken in.
        if (mitEntgaser || mitUhlmann)
            k.zahl({11700, "Nennvolumen der Anlage"}, h.ausAnlage, literStellen(h.ausAnlage), liter);
        if (mitEntgaser)
            k.zahl({11701, "Wasser für die Entgasung im Gefäß"}, h.entgaserWasser, 0, liter)
                .zahl({11702, "Zuschlag für die Entgasung im Gefäß"}, h.entgaserVolumen,
                      literStellen(h.entgaserVolumen), liter)
                .zahl({11708, "Nennvolumen mit der Entgasung im Gefäß"}, h.mitEntgaser,
                      literStellen(h.mitEntgaser), liter);
        if (mitUhlmann) {
            // Three decimals: the volume follows the expansion in proportion, and fewer would move it by
            // litres in a large plant.
            k.zahl({11703, "Ausdehnung nach Uhlmann"}, h.uhlmannAusdehnung, 3, prozent)
                .zahl({11704, "Nennvolumen nach Uhlmann"}, h.uhlmann, literStellen(h.uhlmann), liter);
            // The rule is told where it decides: where the plant's own volume is the larger, it stands.
            if (h.uhlmannGilt())
                k.text({11705, "Es gilt das größere Nennvolumen."}, QString());
        }
    }
    return k.zahl({10501, "Erforderliches Nennvolumen"}, h.vnSoll, 0, liter, {1000, "Vnsoll"});
}
