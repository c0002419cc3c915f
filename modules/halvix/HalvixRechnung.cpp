#include "modules/halvix/HalvixRechnung.h"

#include "modules/halvix/halvixComClient.h"

#include "HalvixStofftabelle.inc"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <mutex>
#include <numbers>
#include <sstream>
#include <utility>

namespace halvix {

namespace {

constexpr double KCAL = 4186.8; // J per kcal
constexpr double KELVIN = 273.15;
// The highest temperature the plates and their brazing take, °C.
constexpr double HOECHSTTEMPERATUR = 195.0;

struct Zeile {
    double temperatur = 0.0;
    Stoffwerte werte;
};
// Table name, then concentration in %, then the rows by rising temperature.
using Tabelle = std::map<std::string, std::map<int, std::vector<Zeile>>>;

std::vector<std::string> spalte(const std::string& text, char trenner) {
    std::vector<std::string> teile;
    std::string teil;
    std::istringstream strom(text);
    while (std::getline(strom, teil, trenner))
        teile.push_back(teil);
    if (!text.empty() && text.back() == trenner)
        teile.emplace_back();
    return teile;
}

const Tabelle& tabelle() {
    static Tabelle t;
    static std::once_flag einmal;
    std::call_once(einmal, [] {
        std::istringstream strom(stofftabelleCsv);
        std::string zeile;
        std::getline(strom, zeile); // column names
        while (std::getline(strom, zeile)) {
            if (!zeile.empty() && zeile.back() == '\r')
                zeile.pop_back();
            const std::vector<std::string> f = spalte(zeile, ',');
            if (f.size() < 12)
                continue;
            const auto konz = textZahl(f[2]), temp = textZahl(f[3]), dich = textZahl(f[4]),
                       wkap = textZahl(f[5]), visk = textZahl(f[6]), wlei = textZahl(f[7]);
            if (!konz || !temp || !dich || !wkap || !visk || !wlei)
                continue;
            Zeile z;
            z.temperatur = *temp;
            z.werte = {*dich * 1000.0, *wkap * KCAL, *visk / 1000.0, *wlei};
            t[f[0]][int(std::lround(*konz))].push_back(z);
        }
        for (auto& [name, konzentrationen] : t)
            for (auto& [konz, zeilen] : konzentrationen)
                std::sort(zeilen.begin(), zeilen.end(),
                          [](const Zeile& a, const Zeile& b) { return a.temperatur < b.temperatur; });
    });
    return t;
}

Stoffwerte mische(const Stoffwerte& a, const Stoffwerte& b, double f) {
    return {a.dichte + (b.dichte - a.dichte) * f,
            a.waermekapazitaet + (b.waermekapazitaet - a.waermekapazitaet) * f,
            a.viskositaet + (b.viskositaet - a.viskositaet) * f,
            a.waermeleitung + (b.waermeleitung - a.waermeleitung) * f};
}

std::optional<Stoffwerte> beiTemperatur(const std::vector<Zeile>& zeilen, double t) {
    constexpr double toleranz = 1e-9;
    if (zeilen.empty() || t < zeilen.front().temperatur - toleranz || t > zeilen.back().temperatur + toleranz)
        return std::nullopt;
    for (std::size_t i = 1; i < zeilen.size(); ++i)
        if (t <= zeilen[i].temperatur) {
            const Zeile& u = zeilen[i - 1];
            const Zeile& o = zeilen[i];
            return mische(u.werte, o.werte,
                          std::clamp((t - u.temperatur) / (o.temperatur - u.temperatur), 0.0, 1.0));
        }
    return zeilen.back().werte;
}

double zahl(const Werte& w, int id, double vorgabe = 0.0) {
    const auto it = w.find(id);
    if (it == w.end())
        return vorgabe;
    const auto z = textZahl(it->second);
    return z && std::isfinite(*z) ? *z : vorgabe;
}

int ganzzahl(const Werte& w, int id, int vorgabe = 0) {
    const double z = zahl(w, id, vorgabe);
    return std::fabs(z) < 1e9 ? int(std::lround(z)) : vorgabe;
}

std::string ganzText(long long x) {
    return std::to_string(x);
}

// A table of the CSV text as rows of column name to value; the first line names the columns.
std::vector<std::map<std::string, std::string>> csvZeilen(const std::string& text) {
    std::vector<std::map<std::string, std::string>> zeilen;
    std::istringstream strom(text);
    std::string zeile;
    std::vector<std::string> namen;
    while (std::getline(strom, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        if (zeile.empty())
            continue;
        const std::vector<std::string> felder = spalte(zeile, ',');
        if (namen.empty()) {
            namen = felder;
            continue;
        }
        std::map<std::string, std::string>& z = zeilen.emplace_back();
        for (std::size_t i = 0; i < namen.size() && i < felder.size(); ++i)
            z[namen[i]] = felder[i];
    }
    return zeilen;
}

struct Ids {
    int medium, konz, druck, ein, aus, art, volumen, masse, dp;
};
constexpr Ids WARM{701, 704, 708, 709, 1100, 705, 706, 707, 1600};
constexpr Ids KALT{901, 904, 908, 909, 1300, 905, 906, 907, 1700};

Seite leseSeite(const Werte& w, const Ids& ids, const char* kennung) {
    Seite s;
    s.kennung = kennung;
    s.mediumCode = ganzzahl(w, ids.medium);
    s.medium = findeMedium(s.mediumCode);
    s.konzentration = zahl(w, ids.konz);
    if (s.medium && s.medium->code == 101)
        s.konzentration = 1.0;
    s.druck = zahl(w, ids.druck);
    s.eintritt = zahl(w, ids.ein) - KELVIN;
    s.austritt = zahl(w, ids.aus) - KELVIN;
    s.volumenstromGegeben = ganzzahl(w, ids.art, 1) != 0;
    s.volumenstrom = zahl(w, ids.volumen);
    s.massenstrom = zahl(w, ids.masse);
    s.erlaubterDruckverlust = zahl(w, ids.dp);
    return s;
}

// The side's mass flow as the input gives it; 0 when it gives none.
double gegebenerMassenstrom(const Seite& s) {
    if (s.volumenstromGegeben)
        return s.volumenstrom > 0.0 ? s.volumenstrom * s.mittel.dichte : 0.0;
    return s.massenstrom > 0.0 ? s.massenstrom : 0.0;
}

std::string mediumText(const Seite& s) {
    if (!s.medium)
        return {};
    if (s.medium->code == 101)
        return s.medium->name;
    return s.medium->name + " " + ganzText(std::lround(s.konzentration * 100.0)) + " %";
}

double lmtd(double dt1, double dt2) {
    if (dt1 <= 0.0 || dt2 <= 0.0)
        return 0.0;
    if (std::fabs(dt1 - dt2) <= 1e-9 * std::max(dt1, dt2))
        return dt1;
    return (dt1 - dt2) / std::log(dt1 / dt2);
}

std::string ohneLeerzeichen(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// A temperature of a message in °C, without the noise of its way from kelvin (333.15 K is 60 °C, not
// 59.99999999999997 °C).
std::string temperaturText(double celsius) {
    return zahlText(std::round(celsius * 1e6) / 1e6);
}

Meldung meldung(HalvixMeldung code, std::vector<std::string> werte = {}) {
    return {int(code), std::move(werte)};
}

// The candidates the input asks for: the unit it gives, or the catalogue's units of the plates and the
// group it chooses.
std::vector<Kandidat> kandidaten(const Werte& eingabe) {
    std::vector<Kandidat> liste;
    const bool vorgegeben = ganzzahl(eingabe, 1602) > 0 && ganzzahl(eingabe, 1703) > 0;
    const int platte1 = ganzzahl(eingabe, 1707), platte2 = ganzzahl(eingabe, 1708),
              gruppe = ganzzahl(eingabe, 1705);
    for (const Plattentyp& t : plattentypen()) {
        if (vorgegeben) {
            if (t.id == platte1)
                liste.push_back({&t, ganzzahl(eingabe, 1602) + ganzzahl(eingabe, 1703) + 1,
                                 ganzzahl(eingabe, 1602), ganzzahl(eingabe, 1703),
                                 std::max(1, ganzzahl(eingabe, 1601)), std::max(1, ganzzahl(eingabe, 1701))});
            continue;
        }
        if ((platte1 > 0 || platte2 > 0) && t.id != platte1 && t.id != platte2)
            continue;
        if (gruppe > 0 && t.gruppe != gruppe)
            continue;
        for (int n : t.plattenzahlen)
            liste.push_back({&t, n, n / 2, n - 1 - n / 2, 1, 1});
    }
    return liste;
}

// The values the input gives for every candidate alike; the inputs are checked.
Auslegung leseAuslegung(const Werte& eingabe) {
    Auslegung a;
    a.warm = leseSeite(eingabe, WARM, "W");
    a.kalt = leseSeite(eingabe, KALT, "K");
    for (Seite* s : {&a.warm, &a.kalt})
        s->mittel = *stoffwerte(s->medium->code, s->konzentration, s->mitteltemperatur());
    const double dtWarm = a.warm.eintritt - a.warm.austritt;
    const double dtKalt = a.kalt.austritt - a.kalt.eintritt;
    a.leistung = zahl(eingabe, 1500);
    if (!(a.leistung > 0.0)) {
        const double mw = gegebenerMassenstrom(a.warm);
        a.leistung = mw > 0.0 ? mw * a.warm.mittel.waermekapazitaet * dtWarm
                              : gegebenerMassenstrom(a.kalt) * a.kalt.mittel.waermekapazitaet * dtKalt;
    }
    a.massenstromWarm = a.leistung / (a.warm.mittel.waermekapazitaet * dtWarm);
    a.massenstromKalt = a.leistung / (a.kalt.mittel.waermekapazitaet * dtKalt);
    a.lmtd = lmtd(a.warm.eintritt - a.kalt.austritt, a.warm.austritt - a.kalt.eintritt);
    a.parallel = std::clamp(ganzzahl(eingabe, 1732, 1), 1, 16);
    a.inReihe = std::clamp(ganzzahl(eingabe, 1731, 1), 1, 16);
    a.verschmutzung = ganzzahl(eingabe, 1502) != 0 ? std::max(0.0, zahl(eingabe, 1503)) : 0.0;
    a.zuschlag = std::max(0.0, zahl(eingabe, 1501));
    a.platte.praegung = ganzzahl(eingabe, 1715);
    const int dicke = ganzzahl(eingabe, 1711);
    a.platte.dicke = dicke == 1 ? 0.0004 : dicke == 2 ? 0.0005 : 0.0;
    return a;
}

// The members of one unit that fits (or of the given unit).
Werte einheitWerte(const Werte& eingabe, const Auslegung& a, const Kandidat& c, const Bewertung& b) {
    const Plattentyp& t = *c.typ;
    const int praegung = a.platte.praegung;
    const char* praegungName = praegung == 2 ? " L" : praegung == 3 ? " M" : " H";
    const std::string bezeichnung = t.name + " - " + ganzText(c.platten);
    const int einheiten = a.parallel * a.inReihe;
    Werte r;
    r[103] = ohneLeerzeichen(bezeichnung) + " / " + ganzText(c.platten) + " Pl.";
    r[2800] = bezeichnung;
    r[104] = ganzText(einheiten);
    const double preis = (t.grundpreis + c.platten * t.plattenpreis) * einheiten;
    r[108] = zahlText(preis);
    r[110] = zahlText(std::round(preis * 125.0) / 100.0);
    r[1800] = ganzText(c.platten);
    r[1801] = ganzText(a.parallel);
    r[1802] = ganzText(a.inReihe);
    r[1803] = zahlText(b.flaeche);
    r[1504] = t.name + praegungName;
    r[1804] = zahlText(a.leistung);
    r[1805] = zahlText(b.leistungIst);
    r[1806] = zahlText(b.kNoetig > 0.0 ? (b.kSauber / b.kNoetig - 1.0) * 100.0 : 0.0);
    r[1807] = zahlText(b.kNoetig > 0.0 ? 1.0 / b.kNoetig - 1.0 / b.kSauber : 0.0);
    r[1808] = zahlText(a.lmtd);
    r[1809] = zahlText(lmtd(a.warm.eintritt - b.austrittKalt, b.austrittWarm - a.kalt.eintritt));
    r[1810] = zahlText(b.kNoetig);
    r[1811] = zahlText(b.kSauber);
    r[719] = t.anschlussName;
    r[2900] = ganzzahl(eingabe, 1709) == 2 ? "1.4301" : "1.4401";
    r[116] = zahlText(HOECHSTTEMPERATUR);
    r[117] = "-10";
    r[118] = zahlText(t.hoechstdruck);
    r[119] = "0";
    r[120] = zahlText(t.hoechstdruck * 1.5);
    struct Ausgabe {
        const Seite& s;
        int basis, seite;
        double massenstrom, dp, aus;
        int wege, kanaele;
    };
    for (const Ausgabe& o : {Ausgabe{a.warm, 700, 2000, a.massenstromWarm, b.druckverlustWarm, b.austrittWarm,
                                     c.wegeWarm, c.kanaeleWarm},
                             Ausgabe{a.kalt, 900, 2200, a.massenstromKalt, b.druckverlustKalt, b.austrittKalt,
                                     c.wegeKalt, c.kanaeleKalt}}) {
        r[o.basis] = mediumText(o.s);
        r[o.basis + 1] = ganzText(o.s.mediumCode);
        r[o.basis + 4] = zahlText(o.s.konzentration);
        r[o.basis + 8] = zahlText(o.s.druck);
        r[o.seite] = ganzText(o.wege);
        r[o.seite + 1] = ganzText(o.kanaele);
        r[o.seite + 2] = zahlText(o.massenstrom / o.s.mittel.dichte);
        r[o.seite + 3] = zahlText(o.massenstrom);
        r[o.seite + 4] = zahlText(o.s.eintritt + KELVIN);
        r[o.seite + 5] = zahlText(o.aus + KELVIN);
        r[o.seite + 7] = zahlText(o.dp);
        // Every property of a side at its mean temperature, the state its film coefficient is rated at.
        r[o.seite + 14] = zahlText(o.s.mittel.dichte);
        r[o.seite + 15] = zahlText(o.s.mittel.waermekapazitaet);
        r[o.seite + 16] = zahlText(o.s.mittel.waermeleitung);
        r[o.seite + 18] = zahlText(o.s.mittel.viskositaet);
    }
    return r;
}

const char* const PLATTENTYPEN_CSV =
#include "HalvixPlattentypen.inc"
    ;
const char* const EINHEITEN_CSV =
#include "HalvixEinheiten.inc"
    ;

} // namespace

std::string zahlText(double x) {
    if (!std::isfinite(x))
        x = 0.0;
    // Fixed notation, never an exponent: the readers of the replies know no other.
    char puffer[512];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::fixed);
    return r.ec == std::errc() ? std::string(puffer, r.ptr) : std::string("0");
}

std::optional<double> textZahl(const std::string& text) {
    std::size_t anfang = text.find_first_not_of(' ');
    std::size_t ende = text.find_last_not_of(' ');
    if (anfang == std::string::npos)
        return std::nullopt;
    const char* a = text.data() + anfang;
    const char* e = text.data() + ende + 1;
    if (*a == '+')
        ++a;
    double x = 0.0;
    const auto r = std::from_chars(a, e, x, std::chars_format::fixed);
    if (r.ec != std::errc() || r.ptr != e || !std::isfinite(x))
        return std::nullopt;
    return x;
}

const std::vector<Medium>& medien() {
    static const std::vector<Medium> liste{
        {101, 1, "Wasser", "Wasser"},
        {187, 2, "Ethylenglykol", "Ethylenglykol"},
        {188, 2, "Propylenglykol", "Propylenglykol"},
    };
    return liste;
}

const Medium* findeMedium(int code) {
    for (const Medium& m : medien())
        if (m.code == code)
            return &m;
    return nullptr;
}

std::optional<Stoffwerte> stoffwerte(int mediumCode, double konzentration, double temperatur) {
    const Medium* m = findeMedium(mediumCode);
    if (!m || !std::isfinite(konzentration) || !std::isfinite(temperatur))
        return std::nullopt;
    const auto it = tabelle().find(m->tabellenname);
    if (it == tabelle().end() || it->second.empty())
        return std::nullopt;
    const auto& konzentrationen = it->second;
    const double k = m->code == 101 ? 100.0 : konzentration * 100.0;
    constexpr double toleranz = 1e-6;
    if (k < konzentrationen.begin()->first - toleranz || k > konzentrationen.rbegin()->first + toleranz)
        return std::nullopt;
    auto oben = konzentrationen.lower_bound(int(std::ceil(k - toleranz)));
    if (oben == konzentrationen.end())
        oben = std::prev(konzentrationen.end());
    auto unten = oben;
    if (double(oben->first) > k + toleranz && oben != konzentrationen.begin())
        unten = std::prev(oben);
    const auto wu = beiTemperatur(unten->second, temperatur);
    const auto wo = beiTemperatur(oben->second, temperatur);
    if (!wu || !wo)
        return std::nullopt;
    if (unten == oben)
        return wu;
    return mische(*wu, *wo, (k - unten->first) / double(oben->first - unten->first));
}

std::vector<Plattentyp> lesePlattentypen(const std::string& typen, const std::string& einheiten) {
    constexpr double GRAD = std::numbers::pi / 180.0;
    std::vector<Plattentyp> liste;
    // The number columns, their fields and, where a value can be unusable, what it must be: a channel needs
    // a gap, a width and a length, and corrugations that cross at an angle. The angles are read in degrees
    // and turned into radians once checked.
    using P = Plattentyp;
    using Pruefung = bool (*)(double);
    constexpr Pruefung positiv = [](double x) { return x > 0.0; };
    constexpr Pruefung spitz = [](double x) { return x > 0.0 && x < 90.0; };
    struct Spalte {
        const char* name;
        double P::*ziel;
        Pruefung gueltig = nullptr;
    };
    static constexpr Spalte spalten[] = {
        {"Plattenflaeche_m2", &P::plattenflaeche},
        {"Breite_m", &P::breite, positiv},
        {"Laenge_m", &P::laenge, positiv},
        {"Spalt_m", &P::spalt, positiv},
        {"Vergroesserung", &P::vergroesserung, [](double x) { return x >= 1.0; }},
        {"WinkelH_Grad", &P::winkelHart, spitz},
        {"WinkelL_Grad", &P::winkelFlach, spitz},
        {"Anschluss_m", &P::anschluss},
        {"Plattendicke_m", &P::plattendicke},
        {"Waermeleitung_W_mK", &P::waermeleitung, positiv},
        {"Hoechstdruck_bar", &P::hoechstdruck},
        {"Grundpreis", &P::grundpreis},
        {"Plattenpreis", &P::plattenpreis}};
    for (const auto& z : csvZeilen(typen)) {
        const auto feld = [&z](const char* name) -> std::optional<double> {
            const auto it = z.find(name);
            return it == z.end() ? std::nullopt : textZahl(it->second);
        };
        Plattentyp t;
        bool brauchbar = true;
        for (const Spalte& s : spalten) {
            const auto wert = feld(s.name);
            brauchbar = brauchbar && wert && (!s.gueltig || s.gueltig(*wert));
            t.*s.ziel = wert.value_or(0.0);
        }
        const auto id = feld("Id"), gruppe = feld("Gruppe");
        const auto name = z.find("Name"), anschlussName = z.find("Anschlussname");
        if (!brauchbar || !id || !gruppe || name == z.end() || anschlussName == z.end())
            continue;
        t.id = int(std::lround(*id));
        t.gruppe = int(std::lround(*gruppe));
        t.name = name->second;
        t.anschlussName = anschlussName->second;
        t.winkelHart *= GRAD;
        t.winkelFlach *= GRAD;
        liste.push_back(t);
    }
    for (const auto& z : csvZeilen(einheiten)) {
        const auto typ = z.find("Plattentyp"), platten = z.find("Platten");
        const auto typId = typ == z.end() ? std::nullopt : textZahl(typ->second);
        const auto anzahl = platten == z.end() ? std::nullopt : textZahl(platten->second);
        // A unit has plates on both sides of each channel.
        if (!typId || !anzahl || *anzahl < 3.0 || *anzahl > 1000.0)
            continue;
        for (Plattentyp& t : liste)
            if (t.id == int(std::lround(*typId)))
                t.plattenzahlen.push_back(int(std::lround(*anzahl)));
    }
    return liste;
}

const std::vector<Plattentyp>& plattentypen() {
    static const std::vector<Plattentyp> typen = lesePlattentypen(PLATTENTYPEN_CSV, EINHEITEN_CSV);
    return typen;
}

Kanal kanalDerPlatte(const Plattentyp& t, int praegung) {
    Kanal k;
    k.spalt = t.spalt;
    k.breite = t.breite;
    k.laenge = t.laenge;
    k.vergroesserung = t.vergroesserung;
    k.winkel = praegung == 2   ? t.winkelFlach
               : praegung == 3 ? (t.winkelHart + t.winkelFlach) / 2.0
                               : t.winkelHart;
    return k;
}

double volumenstromJeKanal(double massenstromZweig, double dichte, int kanaele, int wege) {
    if (kanaele < 1 || !(dichte > 0.0))
        return 0.0;
    // A pass has at least one channel, however many passes the channels are asked to make.
    const double jeWeg = std::max(1.0, double(kanaele) / std::max(1, wege));
    return massenstromZweig / dichte / jeWeg;
}

double filmkoeffizientSeite(const Kanal& k, const Seite& s, double volumenstromKanal, double wandtemperatur) {
    double verhaeltnis = 1.0;
    if (s.medium)
        if (const auto wand = stoffwerte(s.medium->code, s.konzentration, wandtemperatur))
            if (wand->viskositaet > 0.0)
                verhaeltnis = s.mittel.viskositaet / wand->viskositaet;
    return filmkoeffizient(k, s.mittel, volumenstromKanal, verhaeltnis);
}

double druckverlustSeite(const Kanal& k, const Plattentyp& t, const Seite& s, double massenstromZweig,
                         int kanaele, int wege, int inReihe) {
    const int w = std::max(1, wege);
    const double kanal =
        kanaldruckverlust(k, s.mittel, volumenstromJeKanal(massenstromZweig, s.mittel.dichte, kanaele, w));
    const double anschluss =
        anschlussdruckverlust(t.anschluss, s.mittel.dichte, massenstromZweig / s.mittel.dichte);
    return std::max(1, inReihe) * w * (kanal + anschluss);
}

Bewertung bewerte(const Auslegung& a, const Kandidat& c) {
    Bewertung b;
    const Plattentyp& t = *c.typ;
    const Kanal kanal = kanalDerPlatte(t, a.platte.praegung);
    const double flaecheEinheit = std::max(0, c.platten - 2) * t.plattenflaeche;
    b.flaeche = flaecheEinheit * a.parallel * a.inReihe;
    const double mwZweig = a.massenstromWarm / a.parallel, mkZweig = a.massenstromKalt / a.parallel;

    // The film coefficients first at the bulk viscosity; the wall then lies between the two sides'
    // mean temperatures, nearer the side with the better film.
    const double vWarm = volumenstromJeKanal(mwZweig, a.warm.mittel.dichte, c.kanaeleWarm, c.wegeWarm);
    const double vKalt = volumenstromJeKanal(mkZweig, a.kalt.mittel.dichte, c.kanaeleKalt, c.wegeKalt);
    const double alphaWarm0 = filmkoeffizient(kanal, a.warm.mittel, vWarm);
    const double alphaKalt0 = filmkoeffizient(kanal, a.kalt.mittel, vKalt);
    b.wandtemperatur =
        alphaWarm0 + alphaKalt0 > 0.0
            ? (alphaWarm0 * a.warm.mitteltemperatur() + alphaKalt0 * a.kalt.mitteltemperatur()) /
                  (alphaWarm0 + alphaKalt0)
            : (a.warm.mitteltemperatur() + a.kalt.mitteltemperatur()) / 2.0;
    b.alphaWarm = filmkoeffizientSeite(kanal, a.warm, vWarm, b.wandtemperatur);
    b.alphaKalt = filmkoeffizientSeite(kanal, a.kalt, vKalt, b.wandtemperatur);
    const double dicke = a.platte.dicke > 0.0 ? a.platte.dicke : t.plattendicke;
    b.kSauber = waermedurchgang(b.alphaWarm, b.alphaKalt, dicke, t.waermeleitung);
    b.kBetrieb = waermedurchgang(b.alphaWarm, b.alphaKalt, dicke, t.waermeleitung, a.verschmutzung);
    b.kNoetig = b.flaeche > 0.0 && a.lmtd > 0.0 ? a.leistung / (b.flaeche * a.lmtd) : 0.0;
    b.flaecheNoetig = b.kBetrieb > 0.0 && a.lmtd > 0.0
                          ? a.leistung / (b.kBetrieb * a.lmtd) * (1.0 + a.zuschlag / 100.0)
                          : std::numeric_limits<double>::infinity();
    b.druckverlustWarm = druckverlustSeite(kanal, t, a.warm, mwZweig, c.kanaeleWarm, c.wegeWarm, a.inReihe);
    b.druckverlustKalt = druckverlustSeite(kanal, t, a.kalt, mkZweig, c.kanaeleKalt, c.wegeKalt, a.inReihe);

    // What the unit does with the duty's flows: counterflow, the units in series as one.
    const double cw = mwZweig * a.warm.mittel.waermekapazitaet, ck = mkZweig * a.kalt.mittel.waermekapazitaet;
    const double cmin = std::min(cw, ck), cmax = std::max(cw, ck);
    if (cmin > 0.0) {
        const double cr = cmin / cmax;
        const double ntu = b.kBetrieb * flaecheEinheit * a.inReihe / cmin;
        const double eps = std::fabs(1.0 - cr) < 1e-9 ? ntu / (1.0 + ntu)
                                                      : (1.0 - std::exp(-ntu * (1.0 - cr))) /
                                                            (1.0 - cr * std::exp(-ntu * (1.0 - cr)));
        const double qZweig = eps * cmin * (a.warm.eintritt - a.kalt.eintritt);
        b.leistungIst = qZweig * a.parallel;
        b.austrittWarm = a.warm.eintritt - qZweig / cw;
        b.austrittKalt = a.kalt.eintritt + qZweig / ck;
    }

    if (!(b.flaeche >= b.flaecheNoetig * (1.0 - 1e-9)))
        b.fehlt.push_back(
            meldung(HALVIX_MELDUNG_FLAECHE,
                    {zahlText(b.flaeche),
                     std::isfinite(b.flaecheNoetig) ? zahlText(b.flaecheNoetig) : std::string()}));
    struct Druckverlust {
        const char* kennung;
        double erlaubt, ist;
    };
    for (const Druckverlust& d : {Druckverlust{"W", a.warm.erlaubterDruckverlust, b.druckverlustWarm},
                                  Druckverlust{"K", a.kalt.erlaubterDruckverlust, b.druckverlustKalt}})
        if (d.erlaubt > 0.0 && d.ist > d.erlaubt)
            b.fehlt.push_back(
                meldung(HALVIX_MELDUNG_DRUCKVERLUST, {d.kennung, zahlText(d.ist), zahlText(d.erlaubt)}));
    if (std::max(a.warm.druck, a.kalt.druck) > t.hoechstdruck * 1e5)
        b.fehlt.push_back(meldung(HALVIX_MELDUNG_DRUCK, {zahlText(t.hoechstdruck)}));
    if (a.warm.eintritt > HOECHSTTEMPERATUR)
        b.fehlt.push_back(meldung(HALVIX_MELDUNG_TEMPERATUR, {zahlText(HOECHSTTEMPERATUR)}));
    return b;
}

std::string Meldung::zeile() const {
    std::string text = std::to_string(code);
    for (const std::string& w : werte)
        text += ";" + w;
    return text;
}

bool pruefe(const Werte& eingabe, std::vector<Meldung>& meldungen) {
    const std::size_t vorher = meldungen.size();
    Seite seiten[] = {leseSeite(eingabe, WARM, "W"), leseSeite(eingabe, KALT, "K")};
    for (Seite& s : seiten) {
        if (!s.medium) {
            meldungen.push_back(
                meldung(HALVIX_MELDUNG_MEDIUM_UNBEKANNT, {s.kennung, ganzText(s.mediumCode)}));
            continue;
        }
        for (double t : {s.eintritt, s.austritt})
            if (!stoffwerte(s.medium->code, s.konzentration, t))
                meldungen.push_back(
                    meldung(HALVIX_MELDUNG_KEINE_STOFFDATEN, {s.kennung, ganzText(s.medium->code),
                                                              zahlText(s.konzentration), temperaturText(t)}));
    }
    const Seite& w = seiten[0];
    const Seite& k = seiten[1];
    if (!(w.eintritt > w.austritt))
        meldungen.push_back(meldung(HALVIX_MELDUNG_WARM_NICHT_KUEHLER,
                                    {w.kennung, temperaturText(w.eintritt), temperaturText(w.austritt)}));
    if (!(k.austritt > k.eintritt))
        meldungen.push_back(meldung(HALVIX_MELDUNG_KALT_NICHT_WAERMER,
                                    {k.kennung, temperaturText(k.eintritt), temperaturText(k.austritt)}));
    if (w.eintritt > w.austritt && k.austritt > k.eintritt &&
        (w.eintritt - k.austritt <= 0.0 || w.austritt - k.eintritt <= 0.0))
        meldungen.push_back(meldung(HALVIX_MELDUNG_TEMPERATURKREUZ));
    const bool leistung = zahl(eingabe, 1500) > 0.0;
    const bool strom = (w.volumenstromGegeben ? w.volumenstrom : w.massenstrom) > 0.0 ||
                       (k.volumenstromGegeben ? k.volumenstrom : k.massenstrom) > 0.0;
    if (!leistung && !strom)
        meldungen.push_back(meldung(HALVIX_MELDUNG_KEINE_VORGABE));
    if (ganzzahl(eingabe, 1602) > 0 || ganzzahl(eingabe, 1703) > 0) {
        bool bekannt = false;
        for (const Plattentyp& t : plattentypen())
            bekannt = bekannt || t.id == ganzzahl(eingabe, 1707);
        if (!bekannt)
            meldungen.push_back(
                meldung(HALVIX_MELDUNG_PLATTE_UNBEKANNT, {ganzText(ganzzahl(eingabe, 1707))}));
        if (ganzzahl(eingabe, 1602) < 1 || ganzzahl(eingabe, 1703) < 1)
            meldungen.push_back(meldung(HALVIX_MELDUNG_KEIN_KANAL));
    }
    return meldungen.size() == vorher;
}

Ergebnis berechne(const Werte& eingabe) {
    Ergebnis ergebnis;
    if (!pruefe(eingabe, ergebnis.meldungen))
        return ergebnis;
    const Auslegung a = leseAuslegung(eingabe);
    const std::vector<Kandidat> liste = kandidaten(eingabe);
    if (liste.empty()) {
        ergebnis.meldungen.push_back(meldung(HALVIX_MELDUNG_KEINE_PLATTE));
        return ergebnis;
    }
    const bool vorgegeben = ganzzahl(eingabe, 1602) > 0 && ganzzahl(eingabe, 1703) > 0;
    // The last unit of the catalogue that does not fit, the largest, with its reasons.
    std::vector<Meldung> groesste;
    struct Fund {
        double flaeche;
        Einheit einheit;
    };
    std::vector<Fund> funde;
    for (const Kandidat& c : liste) {
        const Bewertung b = bewerte(a, c);
        if (!b.fehlt.empty()) {
            const std::string bezeichnung = c.typ->name + " - " + ganzText(c.platten);
            // A unit the user gives is rated all the same; a unit of the catalogue that does not fit is
            // no result.
            if (vorgegeben) {
                ergebnis.meldungen.push_back(meldung(HALVIX_MELDUNG_EINHEIT_REICHT_NICHT, {bezeichnung}));
                ergebnis.meldungen.insert(ergebnis.meldungen.end(), b.fehlt.begin(), b.fehlt.end());
            } else {
                groesste = {meldung(HALVIX_MELDUNG_GROESSTE_EINHEIT, {bezeichnung})};
                groesste.insert(groesste.end(), b.fehlt.begin(), b.fehlt.end());
                continue;
            }
        }
        funde.push_back({b.flaeche, {einheitWerte(eingabe, a, c, b)}});
    }
    if (funde.empty()) {
        ergebnis.meldungen.push_back(meldung(HALVIX_MELDUNG_KEINE_EINHEIT));
        ergebnis.meldungen.insert(ergebnis.meldungen.end(), groesste.begin(), groesste.end());
        return ergebnis;
    }
    std::stable_sort(funde.begin(), funde.end(),
                     [](const Fund& x, const Fund& y) { return x.flaeche < y.flaeche; });
    for (Fund& f : funde)
        ergebnis.einheiten.push_back(std::move(f.einheit));
    return ergebnis;
}

} // namespace halvix
