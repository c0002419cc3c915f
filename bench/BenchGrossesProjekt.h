#pragma once

// The large-project case of quiran-bench: quiran-bench --grosses-projekt [runs] [data folder] makes a
// heating plant of 100 boilers, each protected on its own, sizes it, so that the project holds a stored
// sizing with all its vessel alternatives for the plant and for every boiler, saves it in a temporary
// folder and loads it again and again. It prints the size of the parts file and the load's median and
// minimum in milliseconds, also per megabyte of parts file.

// Runs the case; the exit code of the run: 1 when the project could not be saved or loaded, or loaded
// other than it was saved.
int benchGrossesProjekt(int argc, char** argv);
