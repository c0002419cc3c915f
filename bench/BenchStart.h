#pragma once

// The start case of quiran-bench: quiran-bench --start [runs] [program ...] starts each program (the
// build's quiran unless given) runs times in turns, each in a home of its own on Qt's offscreen platform
// and on a German desktop (LANG de_DE.UTF-8, so that the first start speaks German), waits until it is idle
// (its processor time stands still for two seconds, at least five seconds after its start, so that work it
// does on its own threads after the window stands counts), and prints the medians of its resident memory
// then, its peak resident memory and its processor time (user and system). Given the build before a change as
// a second program, the two are compared on the same machine at the same time.
//
// Then it reads the hyphenation patterns of German, English and Czech, each runs times from a copy of
// its file, in this process, and prints the medians of the wall time and the processor time each reading
// takes, what the first document of the language that parts a word waits for, and the resident memory
// that the first reading of each adds, which a session keeps.

// Runs the case; 1 when a program did not start or ended before it was idle.
int benchStart(int argc, char** argv);
