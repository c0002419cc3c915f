#pragma once

// The hyphenation case of quiran-bench: quiran-bench --trennung [runs] looks up every German word of
// four letters and more of the program's text table and catalogue, runs times in rounds, once through
// the program's hyphenation (patterns read in pieces, with the list of exceptions) and once through
// libhyphen's own look-up in the whole pattern file read at once, and prints the medians of the time a
// word takes each way and their ratio. Then it sets table cells of 8 to 24 words joined by slashes into
// a narrow column, where every joint may end a line, and prints the milliseconds each cell takes, so that
// the growth with the number of joints shows.

// Runs the case; 1 when the German patterns or the texts are missing.
int benchTrennung(int argc, char** argv);
