#pragma once

// The setter case of quiran-bench: quiran-bench --setter [runs] [data folder] takes each part from the
// new-project template and calls one of its setters runs times (1000 unless given) with two values in
// turn that move no value the user typed, so that no message is shown, and prints the nanoseconds per
// call. Under callgrind each setter's calls are a dump of their own, named after the setter, so that the
// instructions per call can be read off:
//     valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=setter.%p quiran-bench --setter
// collects only the calls; each dump's "totals" divided by the runs is the cost of one call.

// Runs the case; 1 where a part is missing from the template or a call showed a message.
int benchSetter(int argc, char** argv);
