#pragma once

// The engine case of quiran-bench: quiran-bench --waermeuebertrager [runs] [program folder] loads the
// heat-exchanger engine from the engine folder below the program folder (the build's by default) through
// the program's binding and times full calculations of a water/water exchanger of 500 kW: values set,
// calculated, messages, the list of result units and one unit's result read. It prints the median and
// the minimum of the milliseconds per calculation; the target is under 20 ms.

// Runs the case; 1 when the engine cannot be loaded or finds no unit, else 0.
int benchWaermeuebertrager(int argc, char** argv);
