// The user's changes of a sizing's choice: vessel and station size and count, the basic selection, the
// station kind, the alternative solution and the make-up unit that the measuring options steer; and a
// new sizing taking the choice of the one it replaces over.

#include "heating/AusdehnungAuslegung.h"
#include "heating/HeizungsanlageMsrOptionen.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranProgrammteil.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"

namespace {

bool keinDialogOffen(const t_DialogueForPermission& d) {
    return !d.haveToShow;
}

t_DialogueForPermission meldung(const TQuiranTools* tools, int id, const QString& text) {
    return TQuiranBLL::setzeDialog(TQuiranBLL::getLocalizedString(id, text, tools), true);
}

t_DialogueForPermission frage(const TQuiranTools* tools, int id, const QString& text) {
    return TQuiranBLL::setzeDialog(TQuiranBLL::getLocalizedString(id, text, tools), false);
}

t_DialogueForPermission frage3258(const TQuiranTools* tools) {
    return frage(tools, 3258,
                 QStringLiteral("Das Gefäß überschreitet das Druckinhaltsprodukt 3000. Möchten Sie das Gefäß "
                                "wieder auf die Grundauswahl setzen?"));
}

t_DialogueForPermission meldungKeineGroesserenMags(const TQuiranTools* tools) {
    return meldung(tools, 1199, QStringLiteral("Bei diesem Typ gibt es keine größeren Gefäße!"));
}

t_DialogueForPermission meldungKeineGroesserenBs(const TQuiranTools* tools) {
    return meldung(tools, 1200, QStringLiteral("Bei diesem Typ gibt es keine größeren Gefäße!"));
}

t_DialogueForPermission meldungKeineKleineren(const TQuiranTools* tools) {
    return meldung(tools, 1202, QStringLiteral("Bei diesem Typ gibt es keine kleineren Gefäße!"));
}

t_DialogueForPermission meldungKeineMehr(const TQuiranTools* tools) {
    return meldung(tools, 1203, QStringLiteral("Keine Lösung mit mehr Gefäßen gefunden!"));
}

t_DialogueForPermission meldungKeineWeniger(const TQuiranTools* tools) {
    return meldung(tools, 1205, QStringLiteral("Keine Lösung mit weniger Gefäßen gefunden!"));
}

} // namespace

// ---- Vessel solutions ------------------------------------------------------------------------------

t_DialogueForPermission TAusdehnungAuslegung::magGrundauswahl(int magNr) {
    // The basic selection has the length of the vessel list; a restored or foreign list is checked too.
    if (magNr >= 0 && magNr < MAGs.size() && magNr < standardMAGs.size())
        MAGs[magNr] = standardMAGs.at(magNr);
    return keinDialog;
}

t_DialogueForPermission
TAusdehnungAuslegung::magGefaessAendern(int magNr, bool permissionIfNecessary,
                                        const std::function<t_DialogueForPermission()>& aendern) {
    if (magNr < 0 || magNr >= MAGs.size())
        return keinDialog;
    // Yes to the pressure-volume question: back to the basic selection of this solution.
    if (permissionIfNecessary)
        return magGrundauswahl(magNr);

    const bool warOk = check3000Mag(magNr, NUR_URTEIL);
    t_DialogueForPermission result = aendern();
    if (keinDialogOffen(result) && warOk && !check3000Mag(magNr, NUR_URTEIL))
        result = frage3258(tools);
    return result;
}

t_DialogueForPermission TAusdehnungAuslegung::magGefaessGroesseAendern(int magNr, bool groesser,
                                                                       bool permissionIfNecessary) {
    return magGefaessAendern(magNr, permissionIfNecessary, [this, magNr, groesser] {
        const t_MAG alt = MAGs.at(magNr);
        if (!groesser && alt.Vorgaenger.isEmpty())
            return meldungKeineKleineren(tools);
        if (groesser && alt.Nachfolger.isEmpty())
            return meldungKeineGroesserenMags(tools);
        t_MAG neu;
        if (database)
            neu = database->magLadeArtikel(groesser ? alt.Nachfolger : alt.Vorgaenger, magVnSoll(),
                                           wasserSoll, hSoll, dmSoll, pSoll);
        if (neu.Artikel_Nr.isEmpty())
            return groesser ? meldungKeineGroesserenMags(tools) : meldungKeineKleineren(tools);
        MAGs[magNr] = neu;
        return keinDialog;
    });
}

t_DialogueForPermission TAusdehnungAuslegung::magGefaessAnzahlAendern(int magNr, bool mehr,
                                                                      bool permissionIfNecessary) {
    return magGefaessAendern(magNr, permissionIfNecessary, [this, magNr, mehr] {
        // The database rewrites the record in place when it finds a solution with more or fewer vessels.
        const bool gefunden = database && database->magAnzahlMagArt(magVnSoll(), wasserSoll, pSoll, hSoll,
                                                                    dmSoll, vskw, mehr, MAGs[magNr]);
        if (!gefunden)
            return mehr ? meldungKeineMehr(tools) : meldungKeineWeniger(tools);
        return keinDialog;
    });
}

t_DialogueForPermission TAusdehnungAuslegung::magZusaetzlichesGefaess(int magNr) {
    if (magNr < 0 || magNr >= MAGs.size())
        return keinDialog;
    // This type comes only in the counts the database offers.
    if (MAGs.at(magNr).MAG_Art.compare(QStringLiteral("dolvane kuppa"), Qt::CaseInsensitive) == 0)
        return meldungKeineMehr(tools);
    ++MAGs[magNr].Anzahl;
    return keinDialog;
}

// ---- Stations ----------------------------------------------------------------------------------------

t_DialogueForPermission TAusdehnungAuslegung::dsGefaessGroesseAendern(bool pumpe, int magNr, bool groesser,
                                                                      bool permissionIfNecessary) {
    return dsGefaessAendern(groesser ? cBSGroesser : cBSKleiner, pumpe, magNr, permissionIfNecessary);
}

t_DialogueForPermission TAusdehnungAuslegung::dsGefaessAnzahlAendern(bool pumpe, int magNr, bool mehr,
                                                                     bool permissionIfNecessary) {
    return dsGefaessAendern(mehr ? cBSMehr : cBSWeniger, pumpe, magNr, permissionIfNecessary);
}

t_DialogueForPermission TAusdehnungAuslegung::dsZusaetzlichesGefaess(bool pumpe, int magNr,
                                                                     bool permissionIfNecessary) {
    return dsGefaessAendern(cBSZusaetzlich, pumpe, magNr, permissionIfNecessary);
}

t_DialogueForPermission TAusdehnungAuslegung::dsGefaessAlternativeGroesse(bool pumpe, int magNr,
                                                                          bool permissionIfNecessary) {
    return dsGefaessAendern(cBSAlternative, pumpe, magNr, permissionIfNecessary);
}

t_DialogueForPermission TAusdehnungAuslegung::dsGefaessAendern(t_enumBSArt art, bool pumpe, int nr,
                                                               bool permissionIfNecessary) {
    t_DialogueForPermission result = keinDialog;
    t_DSArray& liste = pumpe ? DSs_Pumpen : DSs_Kompressoren;
    // An index outside the list changes nothing, not even through the basic selection, which would
    // select every station anew.
    if (nr < 0 || nr >= liste.size())
        return result;
    if (permissionIfNecessary)
        return dsGrundauswahl(pumpe, nr);

    const auto pruefe = [this, pumpe, nr] {
        return pumpe ? check3000DsPumpe(nr, NUR_URTEIL) : check3000DsKompressor(nr, NUR_URTEIL);
    };
    const bool warOk = pruefe();
    bool zugewiesen = false;
    if (database) {
        const t_BS_Typen typen =
            database->bsAuslegen(static_cast<int>(mehrPumpen), pSoll, dsVnSoll(), hSoll, dmSoll, region, art);
        t_DS st = liste.at(nr);
        if (database->weiseBSDemDSZu(art, st, typen, 0.0)) {
            liste[nr] = st;
            zugewiesen = true;
        }
    }
    if (!zugewiesen)
        result = dsAenderungsMeldung(tools, art);
    if (keinDialogOffen(result) && warOk && !pruefe())
        result = frage3258(tools);
    return result;
}

t_DialogueForPermission TAusdehnungAuslegung::dsAenderungsMeldung(const TQuiranTools* tools,
                                                                  t_enumBSArt art) {
    switch (art) {
    case cBSGroesser:
        return meldungKeineGroesserenBs(tools);
    case cBSKleiner:
        return meldungKeineKleineren(tools);
    case cBSMehr:
    case cBSZusaetzlich:
        return meldungKeineMehr(tools);
    case cBSWeniger:
        return meldungKeineWeniger(tools);
    default:
        return keinDialog;
    }
}

t_DialogueForPermission TAusdehnungAuslegung::frageUeberDruckinhaltsprodukt(const TQuiranTools* tools) {
    return frage(
        tools, 3259,
        QStringLiteral("Diese Lösung überschreitet das Druckinhaltsprodukt 3000. Möchten Sie wirklich "
                       "fortfahren?"));
}

t_DialogueForPermission TAusdehnungAuslegung::dsGrundauswahl(bool pumpe, int magNr) {
    // Only the parts that select stations at all select them anew; a sizing without a plant temperature
    // or of another part keeps its (empty or degassing-only) station list.
    const bool mitStationen = (auslegenFuer == HEIZUNGSANLAGE || auslegenFuer == SCHNELLAUSLEGUNG ||
                               auslegenFuer == KALTWASSERNETZ) &&
                              !istGleich(temp, 0.0, 1e-9);
    if (!mitStationen)
        return keinDialog;
    dsLoesungenAuslegen(msrDS && msrDS->getElektroKapazitaetsermittlung());
    bool mussNeuBerechnen = false;
    bool permission = false;
    setDsTypPumpeAlsStandard(pumpe, mussNeuBerechnen, permission);
    setDsWahl(pumpe, magNr);
    // The station records are new even where the chosen kind and index stayed the same.
    aktualisiereMsrDS();
    return keinDialog;
}

t_DialogueForPermission TAusdehnungAuslegung::setDsTypPumpeAlsStandard(bool value, bool& mussNeuBerechnen,
                                                                       bool& permissionIfNecessary) {
    const bool erlaubt = permissionIfNecessary;
    bool geaendert = false;
    if (value != dsTypPumpeAlsStandard) {
        dsTypPumpeAlsStandard = value;
        geaendert = true;
        aktualisiereMsrDS();
    }
    t_DialogueForPermission result = showDSBereich(mussNeuBerechnen, permissionIfNecessary, false);
    if (geaendert && !mussNeuBerechnen && istSchweiz()) {
        const bool ok = value ? check3000DsPumpe(dsWahlPumpe, NUR_URTEIL)
                              : check3000DsKompressor(dsWahlKompressor, NUR_URTEIL);
        if (!ok) {
            if (erlaubt) {
                permissionIfNecessary = false;
            } else {
                dsTypPumpeAlsStandard = !value;
                aktualisiereMsrDS();
                result = frageUeberDruckinhaltsprodukt(tools);
                permissionIfNecessary = true;
            }
        }
    }
    return result;
}

t_DialogueForPermission TAusdehnungAuslegung::showDSBereich(bool& mussNeuBerechnen,
                                                            bool& permissionIfNecessary,
                                                            bool alsAlternative) {
    mussNeuBerechnen = false;
    return pruefeDsBereich(getDSAusgewaehlt(), mussNeuBerechnen, permissionIfNecessary, alsAlternative);
}

t_DialogueForPermission TAusdehnungAuslegung::pruefeDsBereich(bool dsAusgewaehltWert, bool& mussNeuBerechnen,
                                                              bool& permissionIfNecessary,
                                                              bool alsAlternative) {
    t_DialogueForPermission result = keinDialog;
    const bool betroffen = dsAusgewaehltWert || alsAlternative;
    // Outside Germany pump-controlled stations carry control vessels and need no protected generators.
    const TQuiranSpracheinstellungen* sprache = tools ? tools->getSpracheinstellungen() : nullptr;
    if (!sprache || sprache->isSteuergefaessBeiDorviken())
        return result;
    if (auslegenFuer != HEIZUNGSANLAGE && auslegenFuer != KALTWASSERNETZ)
        return result;
    TQuiranProgrammteilBerechnung* teil = tools->getProgrammteil(auslegenFuer);
    if (!teil || !teil->erzeugerOhneEinzelabsicherung())
        return result;
    if (!betroffen && !permissionIfNecessary)
        return result;

    if (permissionIfNecessary) {
        // The user keeps the pump station: its generators get individual protection and the part is
        // calculated again.
        permissionIfNecessary = false;
        teil->setzeEinzelabsicherung();
        mussNeuBerechnen = true;
        return result;
    }

    const t_DS station = dsErgebnisRecord();
    if (!station.isPumpe || (station.MAG_Art_ID != MAG_ART_DORVIKEN && station.MAG_Art_ID != MAG_ART_JURNESK))
        return result;

    // A chilled-water network protects its chillers, a heating plant its heat generators.
    result =
        auslegenFuer == KALTWASSERNETZ
            ? frage(
                  tools, 1285,
                  QStringLiteral(
                      "Die Berechnung hat als optimale Lösung eine pumpengesteuerte Druckhaltestation "
                      "ergeben. "
                      "Wegen der netzhydraulischen Einbindung dieser Geräte (dorviken/jurnesk) und der "
                      "Netzentgasung ist eine Einzelabsicherung der Kältemaschinen mit einem "
                      "Membrandruckausdehnungsgefäß erforderlich, die bisher nicht gewählt wurde. Wollen Sie "
                      "die Lösung mit einer pumpengesteuerten Druckhaltestation beibehalten?..."))
            : frage(
                  tools, 1284,
                  QStringLiteral(
                      "Die Berechnung hat als optimale Lösung eine pumpengesteuerte Druckhaltestation "
                      "ergeben. "
                      "Wegen der netzhydraulischen Einbindung dieser Geräte (dorviken/jurnesk) und der "
                      "Netzentgasung ist eine Wärmeerzeugereinzelabsicherung mit einem "
                      "Membrandruckausdehnungsgefäß erforderlich, die bisher nicht gewählt wurde. Wollen Sie "
                      "die Lösung mit einer pumpengesteuerten Druckhaltestation beibehalten?..."));

    // Until the user answers, the pump station is not shown: the cheaper of compressor station and vessel
    // solution takes its place.
    if (alsAlternative) {
        bErgebnisAlternative = false;
    } else if (!DSs_Kompressoren.isEmpty() && !MAGs.isEmpty()) {
        if (istKleiner(dsPreisKompressor, magPreis)) {
            dsTypPumpeAlsStandard = false;
            aktualisiereMsrDS();
        } else {
            dsAusgewaehlt = false;
        }
    } else if (!DSs_Kompressoren.isEmpty()) {
        dsTypPumpeAlsStandard = false;
        aktualisiereMsrDS();
    } else {
        dsAusgewaehlt = false;
    }
    return result;
}

// ---- Alternatives ------------------------------------------------------------------------------------

void TAusdehnungAuslegung::setErgebnisAlternative(bool value) {
    bErgebnisAlternative = value && magAnzahl() > 0 && dsAnzahl() > 0;
}

void TAusdehnungAuslegung::setzeAlternative() {
    alternativeUmgeschaltet = false;
    if (!bErgebnisAlternative)
        return;
    const bool vorher = getDSAusgewaehlt();
    setDSAusgewaehlt(!vorher, false);
    alternativeUmgeschaltet = getDSAusgewaehlt() != vorher;
}

void TAusdehnungAuslegung::setzeAlternativeRueckgaengig() {
    // Back to the user's own choice, exactly as it was: the way back is never refused, and nothing
    // switches when the alternative was not switched to.
    if (alternativeUmgeschaltet)
        dsAusgewaehlt = !dsAusgewaehlt;
    alternativeUmgeschaltet = false;
}

// ---- Make-up unit of the measuring options ------------------------------------------------------------

void TAusdehnungAuslegung::changeNachspeisung(int wasserzaehler, bool forDS) {
    if (!forDS) {
        bool mitZaehler = false;
        if (msrMAG) {
            const int code = msrMAG->getWasserzaehler(true);
            mitZaehler = code == MSR_WASSERZAEHLER_MIT || code == MSR_WASSERZAEHLER_KONTAKT;
        }
        magZubehoerAuslegen(mitZaehler, true);
        if (database)
            database->nauvrelAuslegen(wasserzaehler, trinkwassernetz, false, magZubehoer);
        return;
    }

    if (dsAnzahlGesamt() <= 0)
        return;
    const bool pumpe = getDsTypPumpeAlsStandard();
    t_DSArray& liste = pumpe ? DSs_Pumpen : DSs_Kompressoren;
    const int wahl = pumpe ? dsWahlPumpe : dsWahlKompressor;
    if (wahl < 0 || wahl >= liste.size())
        return;
    t_DS& st = liste[wahl];
    dsZubehoerAuslegen(msrDS && msrDS->getElektroKapazitaetsermittlung(), st, true, true);
    if (database)
        database->nauvrelAuslegen(wasserzaehler, trinkwassernetz, false, st.zubehoer);
}

// ---- A sizing for other values takes the user's choice over ----------------------------------------

namespace {

bool gleicheArtikel(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The same vessels: as many of the same article.
bool gleicheGefaesse(const t_MAG& a, const t_MAG& b) {
    return a.Anzahl == b.Anzahl && (a.Anzahl == 0 || gleicheArtikel(a.Artikel_Nr, b.Artikel_Nr));
}

double inhalt(const t_MAG& m) {
    return m.Anzahl > 0 ? m.Anzahl * m.Volumen : 0.0;
}

// Whether a station's vessel fits the site and the valve as the selection asks of its own rows.
bool passtAmOrt(const t_MAG& m, int hoehe, int durchmesser, double pSoll) {
    return m.Anzahl == 0 ||
           (m.Hoehe <= hoehe && m.Durchmesser <= durchmesser &&
            (istGleich(m.Sicherheitsventil, 0.0, 1e-9) || istGroesserGleich(m.Sicherheitsventil, pSoll)));
}

QString entfaellt(const TQuiranTools* tools) {
    return TQuiranBLL::getLocalizedString(11302, QStringLiteral("entfällt"), tools);
}

} // namespace

QString TAusdehnungAuslegung::loesungText(bool ds) const {
    if (ds) {
        if (dsAnzahl() == 0)
            return {};
        QString t = dsErgebnis(false);
        const t_DS station = dsErgebnisRecord();
        for (const int bsTyp : {1, 2})
            if ((bsTyp == 1 ? station.bsv : station.bs).Anzahl > 0)
                t += QStringLiteral(" + ") + magErgebnis(bsTyp);
        return t;
    }
    return magAnzahl() > 0 && magWahl >= 0 && magWahl < MAGs.size() ? magErgebnis(0) : QString();
}

TAusdehnungAuslegung::t_Wahlstand TAusdehnungAuslegung::uebernimmMagWahl(const TAusdehnungAuslegung& vorher) {
    if (vorher.magWahl < 0 || vorher.magWahl >= vorher.MAGs.size())
        return t_Wahlstand::KEINE;
    const t_MAG& alt = vorher.MAGs.at(vorher.magWahl);
    int nr = -1;
    for (int i = 0; i < MAGs.size() && nr < 0; ++i)
        if (MAGs.at(i).MAG_Art_ID == alt.MAG_Art_ID && gleicheArtikel(MAGs.at(i).MAG_Art, alt.MAG_Art))
            nr = i;
    if (nr < 0)
        return t_Wahlstand::KEINE;
    setMagWahl(nr);
    if (gleicheGefaesse(MAGs.at(nr), alt))
        return t_Wahlstand::STEHT;
    // The vessel the user sized on stays, as many of it as hold this sizing's volume and water within the
    // site's height and diameter and the valve, as the size change itself asks: the user's count where it
    // holds, else the count that does. A vessel that holds in no count leaves the kind's own size.
    t_MAG passend;
    if (database)
        passend = database->magLadeArtikel(alt.Artikel_Nr, magVnSoll(), wasserSoll, hSoll, dmSoll, pSoll);
    else if (istGroesserGleich(inhalt(alt), inhalt(MAGs.at(nr))))
        passend = alt;
    if (passend.Artikel_Nr.isEmpty())
        return t_Wahlstand::GLEICHE_ART;
    const bool steht = alt.Anzahl >= passend.Anzahl;
    const t_MAG vorschlag = MAGs.at(nr);
    MAGs[nr] = alt;
    if (!steht)
        MAGs[nr].Anzahl = passend.Anzahl;
    if (database)
        MAGs[nr].Preis = passend.Preis;
    if (istSchweiz() && !check3000Mag(nr, NUR_URTEIL)) {
        MAGs[nr] = vorschlag;
        return t_Wahlstand::GLEICHE_ART;
    }
    aktualisiereMsrMAG();
    return steht ? t_Wahlstand::STEHT : t_Wahlstand::GLEICHE_ART;
}

TAusdehnungAuslegung::t_Wahlstand TAusdehnungAuslegung::uebernimmDsWahl(const TAusdehnungAuslegung& vorher) {
    if (vorher.dsAnzahl() == 0)
        return t_Wahlstand::KEINE;
    const bool pumpe = vorher.getDsTypPumpeAlsStandard();
    const t_DS alt = vorher.dsErgebnisRecord();
    t_DSArray& liste = pumpe ? DSs_Pumpen : DSs_Kompressoren;
    // A station is the model its name gives; its article may follow the size of its basic vessel.
    int nr = -1;
    for (int i = 0; i < liste.size() && nr < 0; ++i)
        if (liste.at(i).MAG_Art_ID == alt.MAG_Art_ID &&
            gleicheArtikel(liste.at(i).Bezeichnung, alt.Bezeichnung))
            nr = i;
    if (nr < 0)
        return t_Wahlstand::KEINE;
    dsTypPumpeAlsStandard = pumpe;
    // The user's vessels stay where they still hold; else the model stands with the vessels this sizing
    // gives it.
    t_Wahlstand stand = t_Wahlstand::STEHT;
    const t_DS vorschlag = liste.at(nr);
    if (!gleicheGefaesse(vorschlag.bsv, alt.bsv) || !gleicheGefaesse(vorschlag.bs, alt.bs)) {
        const bool reicht = istGroesserGleich(inhalt(alt.bsv) + inhalt(alt.bs),
                                              inhalt(vorschlag.bsv) + inhalt(vorschlag.bs)) &&
                            passtAmOrt(alt.bsv, hSoll, dmSoll, pSoll) &&
                            passtAmOrt(alt.bs, hSoll, dmSoll, pSoll);
        if (reicht) {
            liste[nr].bsv = alt.bsv;
            liste[nr].bs = alt.bs;
        } else {
            stand = t_Wahlstand::GLEICHE_ART;
        }
    }
    setDsWahl(pumpe, nr);
    if (stand == t_Wahlstand::STEHT && istSchweiz() &&
        !(pumpe ? check3000DsPumpe(nr, NUR_URTEIL) : check3000DsKompressor(nr, NUR_URTEIL))) {
        liste[nr] = vorschlag;
        setDsWahl(pumpe, nr);
        stand = t_Wahlstand::GLEICHE_ART;
    }
    aktualisiereMsrDS();
    return stand;
}

QList<t_Wahlersatz> TAusdehnungAuslegung::uebernimmWahl(const TAusdehnungAuslegung& vorher) {
    QList<t_Wahlersatz> ersetzt;
    // The degassing-only sizing follows its input in all but its measuring options.
    const bool mitLoesungen = auslegenFuer != NUR_ENTGASUNG;
    const bool ds = vorher.getDSAusgewaehlt();
    const t_Wahlstand mag = mitLoesungen ? uebernimmMagWahl(vorher) : t_Wahlstand::KEINE;
    const t_Wahlstand station = mitLoesungen ? uebernimmDsWahl(vorher) : t_Wahlstand::KEINE;
    if (mitLoesungen) {
        const QString gezeigt = vorher.gezeigteLoesung();
        // The kind of solution the user showed stays shown while this sizing offers its model, in another
        // size or count where the chosen one no longer holds; only without it the proposal takes its place.
        const t_Wahlstand gezeigteWahl = ds ? station : mag;
        if (gezeigteWahl != t_Wahlstand::KEINE)
            setDSAusgewaehlt(ds, true);
        if (gezeigteWahl != t_Wahlstand::STEHT && !gezeigt.isEmpty() && gezeigt != gezeigteLoesung())
            ersetzt.append({gezeigt, gezeigteLoesung().isEmpty() ? entfaellt(tools) : gezeigteLoesung()});
        if (vorher.isErgebnisAlternative()) {
            const QString alternative =
                TQuiranBLL::getLocalizedString(11303, QStringLiteral("Alternative: <X>"), tools);
            setErgebnisAlternative(true);
            const QString war = QString(alternative).replace(QLatin1String("<X>"), vorher.loesungText(!ds));
            const QString ist =
                QString(alternative).replace(QLatin1String("<X>"), loesungText(!getDSAusgewaehlt()));
            if (!isErgebnisAlternative())
                ersetzt.append({war, entfaellt(tools)});
            else if (((ds ? mag : station) != t_Wahlstand::STEHT || getDSAusgewaehlt() != ds) && war != ist)
                ersetzt.append({war, ist});
        }
        // The heat insulation goes with the station model that has it.
        if (station != t_Wahlstand::KEINE && vorher.dsMitDorvikenWaermedaemmung)
            dsMitDorvikenWaermedaemmung = true;
        if (ds && vorher.getDsDorviWaermedaemmung() && !getDsDorviWaermedaemmung())
            ersetzt.append({getLocalizedString(3346, QStringLiteral("mit Wärmedämmung")), entfaellt(tools)});
    }
    // The measuring options, the make-up's water meter among them, are the user's as they were wherever
    // the solution of their kind offers them, whichever size or model stands there now; those it does not
    // offer are named. Where the solution shown is of another kind now (a station no longer offered gave
    // way to vessels, or vessels to a station), the options chosen on the one shown before go to it.
    const auto msr = [&](const THeizungsanlageMsrOptionen* alt, THeizungsanlageMsrOptionen* optionen) {
        if (!alt || !optionen)
            return;
        const int wasserzaehler = optionen->getWasserzaehler(false);
        const bool kapazitaet = optionen->getElektroKapazitaetsermittlung();
        optionen->uebernimmWahl(*alt);
        optionen->refreshInput();
        // The make-up unit follows the water meter and the softening's capacity measurement chosen.
        if (optionen->getWasserzaehler(false) != wasserzaehler ||
            optionen->getElektroKapazitaetsermittlung() != kapazitaet)
            optionen->changeSettings();
        const QString titel = getLocalizedString(1650, QStringLiteral("MSR-Optionen"));
        for (const QString& o : optionen->nichtAngeboteneWahl())
            ersetzt.append({titel + QStringLiteral(": ") + o, entfaellt(tools)});
    };
    const bool andereArt = mitLoesungen && getDSAusgewaehlt() != ds;
    msr((andereArt && ds ? vorher.msrDS : vorher.msrMAG).get(), msrMAG.get());
    msr((andereArt && !ds ? vorher.msrMAG : vorher.msrDS).get(), msrDS.get());
    return ersetzt;
}
