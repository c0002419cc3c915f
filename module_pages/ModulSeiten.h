#pragma once

// Registers the input pages of the plant modules with the shell's page register.
void registriereModulSeiten();
