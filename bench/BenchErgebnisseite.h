#pragma once

// The benchmark case of the result page: quiran-bench --ergebnisseite [runs] [data folder] shows the result
// page of the 500 kW reference plant offscreen, calculating the plant and building its tabs each time, and
// prints the milliseconds it took.

// Runs the case; the exit code of the run.
int benchErgebnisseite(int argc, char** argv);
