#pragma once

// Registers the input pages of the heating plant, and of the parts that share its pressures and requirements
// pages, with the shell's page register.
void registriereHeizungsanlageSeiten();
