#include "ModulTestSupport.h"
#include "modules/SolaranlageBerechnung.h"
#include "heating/AusdehnungAuslegung.h"

namespace {
class Verschoben : public ModulTest {};

TEST_F(Verschoben, Scratch) {
    auto* m = teilAusVorlage<TSolaranlageBerechnung>(SOLARANLAGE);
    auto& d = *m->getDruecke();
    auto& t = *m->getTemperaturen();
    auto zeig = [&](const char* was, const t_DialogueForPermission& D) {
        m->berechneErgebnis(false);
        std::cout << was << " pst " << d.getStatisch() << " dp " << d.getDruckDiffUmwaelz() << " p0 " << d.getMindestbetrieb()
                  << " psv " << d.getAnsprech() << (d.isManualAnsprech() ? "*" : "") << " pe " << d.getAnlagenend()
                  << " td " << t.getVerdampfungstemperatur() << (t.isManualVerdampfungstemperatur() ? "*" : "")
                  << " nenn " << m->nennvolumen() << " "
                  << (m->getAuslegung() ? m->berechneAusgabedaten(false).ergebnisBezeichnung.toStdString() : std::string("-"))
                  << " | " << D.translation.toStdString() << "\n";
    };
    zeig("start", keinDialog);
    zeig("pst2.5", d.setStatisch(2.5));
    zeig("psv6", d.setAnsprech(6, false));
    zeig("pst2.0", d.setStatisch(2.0));
    zeig("pst2.5", d.setStatisch(2.5));
    zeig("pst2.0", d.setStatisch(2.0));
    auto* n = teilAusVorlage<TSolaranlageBerechnung>(SOLARANLAGE);
    m = n;
    auto& d2 = *m->getDruecke();
    (void)d2;
}
}
