#include "modules/halvix/HalvixRechnung.h"

#include "HalvixStofftabelle.inc"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>
#include <numbers>
#include <sstream>

namespace halvix {

namespace {

constexpr double KCAL = 4186.8; // J per kcal
constexpr double KELVIN = 273.15;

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

std::string gradText(double celsius) {
    char puffer[32];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, celsius, std::chars_format::fixed, 1);
    return std::string(puffer, r.ptr);
}

// One side of the exchanger as the input gives it.
struct Seite {
    const char* name = "";
    const Medium* medium = nullptr;
    double konzentration = 0.0; // fraction
    double druck = 0.0;         // Pa
    double eintritt = 0.0;      // °C
    double austritt = 0.0;      // °C
    bool volumenstromGegeben = true;
    double volumenstrom = 0.0; // m³/s
    double massenstrom = 0.0;  // kg/s
    double erlaubterDruckverlust = 0.0;
    Stoffwerte mittel, amAustritt;
    int mediumCode = 0;
};

struct Ids {
    int medium, konz, druck, ein, aus, art, volumen, masse, dp;
};
constexpr Ids WARM{701, 704, 708, 709, 1100, 705, 706, 707, 1600};
constexpr Ids KALT{901, 904, 908, 909, 1300, 905, 906, 907, 1700};

Seite leseSeite(const Werte& w, const Ids& ids, const char* name) {
    Seite s;
    s.name = name;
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

struct Option {
    int id;
    double kFaktor;
    double reibungFaktor;
};

double optionFaktor(int gewaehlt, std::initializer_list<Option> optionen, bool reibung) {
    for (const Option& o : optionen)
        if (o.id == gewaehlt)
            return reibung ? o.reibungFaktor : o.kFaktor;
    return 1.0;
}

struct Kandidat {
    const Plattentyp* typ = nullptr;
    int platten = 0;
    int kanaeleWarm = 0, kanaeleKalt = 0;
    int wegeWarm = 1, wegeKalt = 1;
};

// Pressure drop of one side over all units in series, Pa.
double druckverlust(const Plattentyp& typ, const Seite& s, double massenstromZweig, int kanaele, int wege,
                    int inReihe, double reibungFaktor) {
    const double rho = s.mittel.dichte;
    const double v = massenstromZweig / rho; // m³/s through one unit
    const double kanaeleJeWeg = std::max(1.0, double(kanaele) / wege);
    const double geschw = v / (kanaeleJeWeg * typ.spalt * typ.breite);
    const double dh = 2.0 * typ.spalt;
    const double re = std::max(1.0, rho * geschw * dh / s.mittel.viskositaet);
    const double xi = typ.reibung * reibungFaktor * std::pow(re, -0.2);
    const double kanal = wege * xi * (typ.laenge / dh) * rho * geschw * geschw / 2.0;
    const double anschlussGeschw = v / (std::numbers::pi * typ.anschluss * typ.anschluss / 4.0);
    const double anschluss = 1.4 * rho * anschlussGeschw * anschlussGeschw / 2.0;
    return inReihe * (kanal + anschluss);
}

std::string ohneLeerzeichen(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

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

const std::vector<Plattentyp>& plattentypen() {
    static const std::vector<Plattentyp> typen{
        {1, 1, "BX 1", 0.032, 0.0020, 0.11, 0.29, 0.025, 4500.0, 12.0, "G 1", {10, 20, 30}, 180.0, 9.0},
        {2, 2, "BX 2", 0.095, 0.0022, 0.24, 0.46, 0.050, 4200.0, 12.0, "G 2", {40, 60, 80}, 420.0, 16.0},
        {3, 3, "BX 3", 0.210, 0.0024, 0.30, 0.80, 0.080, 4000.0, 12.0, "DN 80", {100}, 900.0, 28.0},
    };
    return typen;
}

bool pruefe(const Werte& eingabe, std::vector<std::string>& meldungen) {
    const std::size_t vorher = meldungen.size();
    Seite seiten[] = {leseSeite(eingabe, WARM, "warme Seite"), leseSeite(eingabe, KALT, "kalte Seite")};
    for (Seite& s : seiten) {
        if (!s.medium) {
            meldungen.push_back(std::string(s.name) + ": Medium " + ganzText(s.mediumCode) + " unbekannt.");
            continue;
        }
        for (double t : {s.eintritt, s.austritt})
            if (!stoffwerte(s.medium->code, s.konzentration, t))
                meldungen.push_back(std::string(s.name) + ": keine Stoffdaten f\xfcr " + mediumText(s) +
                                    " bei " + gradText(t) +
                                    " \xb0"
                                    "C.");
    }
    const Seite& w = seiten[0];
    const Seite& k = seiten[1];
    if (!(w.eintritt > w.austritt))
        meldungen.push_back(
            "Warme Seite: die Austrittstemperatur muss unter der Eintrittstemperatur liegen.");
    if (!(k.austritt > k.eintritt))
        meldungen.push_back("Kalte Seite: die Austrittstemperatur muss \xfc"
                            "ber der Eintrittstemperatur liegen.");
    if (w.eintritt > w.austritt && k.austritt > k.eintritt &&
        (w.eintritt - k.austritt <= 0.0 || w.austritt - k.eintritt <= 0.0))
        meldungen.push_back(
            "Temperaturkreuz: die warme Seite muss an beiden Enden w\xe4rmer als die kalte sein.");
    const bool leistung = zahl(eingabe, 1500) > 0.0;
    const bool strom = (w.volumenstromGegeben ? w.volumenstrom : w.massenstrom) > 0.0 ||
                       (k.volumenstromGegeben ? k.volumenstrom : k.massenstrom) > 0.0;
    if (!leistung && !strom)
        meldungen.push_back("Weder Leistung noch Durchfluss angegeben.");
    if (ganzzahl(eingabe, 1602) > 0 || ganzzahl(eingabe, 1703) > 0) {
        bool bekannt = false;
        for (const Plattentyp& t : plattentypen())
            bekannt = bekannt || t.id == ganzzahl(eingabe, 1707);
        if (!bekannt)
            meldungen.push_back("Platte " + ganzText(ganzzahl(eingabe, 1707)) + " unbekannt.");
        if (ganzzahl(eingabe, 1602) < 1 || ganzzahl(eingabe, 1703) < 1)
            meldungen.push_back("Jede Seite braucht mindestens einen Kanal.");
    }
    return meldungen.size() == vorher;
}

Ergebnis berechne(const Werte& eingabe) {
    Ergebnis ergebnis;
    if (!pruefe(eingabe, ergebnis.meldungen))
        return ergebnis;
    Seite w = leseSeite(eingabe, WARM, "warme Seite");
    Seite k = leseSeite(eingabe, KALT, "kalte Seite");
    for (Seite* s : {&w, &k}) {
        s->mittel = *stoffwerte(s->medium->code, s->konzentration, (s->eintritt + s->austritt) / 2.0);
        s->amAustritt = *stoffwerte(s->medium->code, s->konzentration, s->austritt);
    }
    const double dtWarm = w.eintritt - w.austritt;
    const double dtKalt = k.austritt - k.eintritt;
    double leistung = zahl(eingabe, 1500);
    if (!(leistung > 0.0)) {
        const double mw = gegebenerMassenstrom(w);
        leistung = mw > 0.0 ? mw * w.mittel.waermekapazitaet * dtWarm
                            : gegebenerMassenstrom(k) * k.mittel.waermekapazitaet * dtKalt;
    }
    const double massenstromWarm = leistung / (w.mittel.waermekapazitaet * dtWarm);
    const double massenstromKalt = leistung / (k.mittel.waermekapazitaet * dtKalt);
    const double dtm = lmtd(w.eintritt - k.austritt, w.austritt - k.eintritt);
    const int parallel = std::clamp(ganzzahl(eingabe, 1732, 1), 1, 16);
    const int inReihe = std::clamp(ganzzahl(eingabe, 1731, 1), 1, 16);
    const double fouling = ganzzahl(eingabe, 1502) != 0 ? std::max(0.0, zahl(eingabe, 1503)) : 0.0;
    const double zuschlag = std::max(0.0, zahl(eingabe, 1501));

    const int chevron = ganzzahl(eingabe, 1715);
    const int dicke = ganzzahl(eingabe, 1711);
    const double kFaktor = optionFaktor(chevron, {{1, 1.0, 1.0}, {2, 0.8, 0.5}, {3, 0.9, 0.75}}, false) *
                           optionFaktor(dicke, {{1, 1.0, 1.0}, {2, 0.97, 1.0}}, false);
    const double reibungFaktor = optionFaktor(chevron, {{1, 1.0, 1.0}, {2, 0.8, 0.5}, {3, 0.9, 0.75}}, true);
    const char* chevronName = chevron == 2 ? " L" : chevron == 3 ? " M" : " H";
    const char* material = ganzzahl(eingabe, 1709) == 2 ? "1.4301" : "1.4401";

    std::vector<Kandidat> kandidaten;
    const bool vorgegeben = ganzzahl(eingabe, 1602) > 0 && ganzzahl(eingabe, 1703) > 0;
    const int platte1 = ganzzahl(eingabe, 1707), platte2 = ganzzahl(eingabe, 1708),
              gruppe = ganzzahl(eingabe, 1705);
    for (const Plattentyp& t : plattentypen()) {
        if (vorgegeben) {
            if (t.id != platte1)
                continue;
            Kandidat c{&t,
                       ganzzahl(eingabe, 1602) + ganzzahl(eingabe, 1703) + 1,
                       ganzzahl(eingabe, 1602),
                       ganzzahl(eingabe, 1703),
                       std::max(1, ganzzahl(eingabe, 1601)),
                       std::max(1, ganzzahl(eingabe, 1701))};
            kandidaten.push_back(c);
            continue;
        }
        if ((platte1 > 0 || platte2 > 0) && t.id != platte1 && t.id != platte2)
            continue;
        if (gruppe > 0 && t.gruppe != gruppe)
            continue;
        for (int n : t.plattenzahlen)
            kandidaten.push_back({&t, n, n / 2, n - 1 - n / 2, 1, 1});
    }
    if (kandidaten.empty()) {
        ergebnis.meldungen.push_back("Keine Platte entspricht der Auswahl.");
        return ergebnis;
    }

    std::string grund;
    struct Fund {
        double flaeche;
        Einheit einheit;
    };
    std::vector<Fund> funde;
    for (const Kandidat& c : kandidaten) {
        const Plattentyp& t = *c.typ;
        const double flaecheEinheit = std::max(0, c.platten - 2) * t.plattenflaeche;
        const double flaeche = flaecheEinheit * parallel * inReihe;
        const double kSauber = t.kWert * kFaktor;
        const double kBetrieb = 1.0 / (1.0 / kSauber + fouling);
        const double flaecheNoetig = leistung / (kBetrieb * dtm) * (1.0 + zuschlag / 100.0);
        const double mwZweig = massenstromWarm / parallel, mkZweig = massenstromKalt / parallel;
        const double dpWarm = druckverlust(t, w, mwZweig, c.kanaeleWarm, c.wegeWarm, inReihe, reibungFaktor);
        const double dpKalt = druckverlust(t, k, mkZweig, c.kanaeleKalt, c.wegeKalt, inReihe, reibungFaktor);
        const double hoechstdruck = t.id == 3 ? 25.0 : 30.0;

        // Rating of the unit with the flows of the duty: counterflow, the units in series as one.
        const double cw = mwZweig * w.mittel.waermekapazitaet, ck = mkZweig * k.mittel.waermekapazitaet;
        const double cmin = std::min(cw, ck), cmax = std::max(cw, ck);
        const double cr = cmin / cmax;
        const double ntu = kBetrieb * flaecheEinheit * inReihe / cmin;
        const double eps = std::fabs(1.0 - cr) < 1e-9 ? ntu / (1.0 + ntu)
                                                      : (1.0 - std::exp(-ntu * (1.0 - cr))) /
                                                            (1.0 - cr * std::exp(-ntu * (1.0 - cr)));
        const double qZweig = eps * cmin * (w.eintritt - k.eintritt);
        const double warmAus = w.eintritt - qZweig / cw;
        const double kaltAus = k.eintritt + qZweig / ck;
        const double kNoetig = flaeche > 0.0 ? leistung / (flaeche * dtm) : 0.0;

        std::vector<std::string> fehlt;
        if (flaeche < flaecheNoetig * (1.0 - 1e-9))
            fehlt.push_back("Fl\xe4"
                            "che " +
                            zahlText(std::round(flaeche * 100.0) / 100.0) + " m\xb2 statt " +
                            zahlText(std::round(flaecheNoetig * 100.0) / 100.0) + " m\xb2");
        if (w.erlaubterDruckverlust > 0.0 && dpWarm > w.erlaubterDruckverlust)
            fehlt.push_back("Druckverlust warm " + zahlText(std::round(dpWarm / 100.0) / 10.0) + " kPa");
        if (k.erlaubterDruckverlust > 0.0 && dpKalt > k.erlaubterDruckverlust)
            fehlt.push_back("Druckverlust kalt " + zahlText(std::round(dpKalt / 100.0) / 10.0) + " kPa");
        if (std::max(w.druck, k.druck) > hoechstdruck * 1e5)
            fehlt.push_back("Druck \xfc"
                            "ber " +
                            zahlText(hoechstdruck) + " bar");
        if (w.eintritt > 195.0)
            fehlt.push_back("Temperatur \xfc"
                            "ber 195 \xb0"
                            "C");

        const std::string bezeichnung = t.name + " - " + ganzText(c.platten);
        if (!fehlt.empty()) {
            std::string text = bezeichnung + ":";
            for (std::size_t i = 0; i < fehlt.size(); ++i)
                text += (i ? ", " : " ") + fehlt[i];
            if (vorgegeben)
                ergebnis.meldungen.push_back("Die Einheit reicht nicht aus. " + text + ".");
            else {
                grund = text;
                continue;
            }
        }

        Werte& r = funde.emplace_back(Fund{flaeche, {}}).einheit.werte;
        r[103] = ohneLeerzeichen(bezeichnung) + " / " + ganzText(c.platten) + " Pl.";
        r[2800] = bezeichnung;
        r[104] = ganzText(parallel * inReihe);
        const double preis = (t.grundpreis + c.platten * t.plattenpreis) * parallel * inReihe;
        r[108] = zahlText(preis);
        r[110] = zahlText(std::round(preis * 125.0) / 100.0);
        r[1800] = ganzText(c.platten);
        r[1801] = ganzText(parallel);
        r[1802] = ganzText(inReihe);
        r[1803] = zahlText(flaeche);
        r[1504] = t.name + chevronName;
        r[1804] = zahlText(leistung);
        r[1805] = zahlText(qZweig * parallel);
        r[1806] = zahlText(kNoetig > 0.0 ? (kSauber / kNoetig - 1.0) * 100.0 : 0.0);
        r[1807] = zahlText(kNoetig > 0.0 ? 1.0 / kNoetig - 1.0 / kSauber : 0.0);
        r[1808] = zahlText(dtm);
        r[1809] = zahlText(lmtd(w.eintritt - kaltAus, warmAus - k.eintritt));
        r[1810] = zahlText(kNoetig);
        r[1811] = zahlText(kSauber);
        r[719] = t.anschlussName;
        r[2900] = material;
        r[116] = "195";
        r[117] = "-10";
        r[118] = zahlText(hoechstdruck);
        r[119] = "0";
        r[120] = zahlText(hoechstdruck * 1.5);
        struct Ausgabe {
            const Seite& s;
            int basis, seite;
            double massenstrom, dp, aus;
            int wege, kanaele;
        };
        for (const Ausgabe& a :
             {Ausgabe{w, 700, 2000, massenstromWarm, dpWarm, warmAus, c.wegeWarm, c.kanaeleWarm},
              Ausgabe{k, 900, 2200, massenstromKalt, dpKalt, kaltAus, c.wegeKalt, c.kanaeleKalt}}) {
            r[a.basis] = mediumText(a.s);
            r[a.basis + 1] = ganzText(a.s.mediumCode);
            r[a.basis + 4] = zahlText(a.s.konzentration);
            r[a.basis + 8] = zahlText(a.s.druck);
            r[a.seite] = ganzText(a.wege);
            r[a.seite + 1] = ganzText(a.kanaele);
            r[a.seite + 2] = zahlText(a.massenstrom / a.s.mittel.dichte);
            r[a.seite + 3] = zahlText(a.massenstrom);
            r[a.seite + 4] = zahlText(a.s.eintritt + KELVIN);
            r[a.seite + 5] = zahlText(a.aus + KELVIN);
            r[a.seite + 7] = zahlText(a.dp);
            r[a.seite + 14] = zahlText(a.s.mittel.dichte);
            r[a.seite + 15] = zahlText(a.s.mittel.waermekapazitaet / 1000.0);
            r[a.seite + 16] = zahlText(a.s.mittel.waermeleitung);
            r[a.seite + 18] = zahlText(a.s.amAustritt.viskositaet);
        }
    }
    if (funde.empty()) {
        ergebnis.meldungen.push_back("Keine passende Einheit gefunden.");
        if (!grund.empty())
            ergebnis.meldungen.push_back("Gr\xf6\xdft"
                                         "e Einheit " +
                                         grund + ".");
        return ergebnis;
    }
    std::stable_sort(funde.begin(), funde.end(),
                     [](const Fund& a, const Fund& b) { return a.flaeche < b.flaeche; });
    for (Fund& f : funde)
        ergebnis.einheiten.push_back(std::move(f.einheit));
    return ergebnis;
}

} // namespace halvix
