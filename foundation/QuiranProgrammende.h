#pragma once

// How the program's end meets what finishes in the background.

#include <functional>

// The end of the program asks once. While its question stands (a TSchliessfrage), what finishes in the
// background and would show itself (a document whose hyphenation patterns were read, a file that no
// program opens) waits, so that no message stacks on the question; a close that is cancelled lets it go
// on, a close that ends the program drops it. Once the program ends, no message is shown any more and a
// further close asks nothing.
class TSchliessfrage {
public:
    TSchliessfrage();
    // Lets what waited go on (from the event loop) unless the program ends.
    ~TSchliessfrage();
    TSchliessfrage(const TSchliessfrage&) = delete;
    TSchliessfrage& operator=(const TSchliessfrage&) = delete;

    // The answer ends the program.
    void endeProgramm();
    // Whether a close question stands now.
    static bool offen();
};
// Whether the program ends: a close was answered so. A new main window starts a run anew (false).
bool programmEndet();
void setProgrammEndet(bool endet);
// Runs f now, or once the close question standing now is answered and the program goes on; never once
// the program ends.
void nachDerSchliessfrage(std::function<void()> f);
