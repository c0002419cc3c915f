#pragma once

// The re-entry guard of a page's calculation. A calculation may show a dialog whose answer changes the
// inputs and asks for the calculation again while it still runs; that request is not run inside the
// running one (which would work on half-shown results), but the running one starts over when it ends, a
// bounded number of rounds, so that a sizing that keeps asking cannot loop.

#include <functional>

class TNeuberechnung {
public:
    explicit TNeuberechnung(int maxDurchlaeufe = 3) : maxDurchlaeufe(maxDurchlaeufe) {}

    // Runs rechne, and again while a request came in meanwhile; inside a running calculation only notes
    // the request. The guard is released also when rechne throws.
    void fuehreAus(const std::function<void()>& rechne) {
        if (laeuft) {
            angefordert = true;
            return;
        }
        laeuft = true;
        struct TEnde {
            TNeuberechnung& w;
            ~TEnde() {
                w.laeuft = false;
                w.angefordert = false;
            }
        } ende{*this};
        int durchlauf = 0;
        do {
            angefordert = false;
            rechne();
        } while (angefordert && ++durchlauf < maxDurchlaeufe);
    }
    // Inside a running calculation: notes a request for another round and answers true; outside false, and
    // the caller starts the calculation itself.
    bool fordereAn() {
        if (laeuft)
            angefordert = true;
        return laeuft;
    }
    bool aktiv() const { return laeuft; }

private:
    int maxDurchlaeufe;
    bool laeuft = false;
    bool angefordert = false;
};
