#pragma once

// Registers the input pages of the plant modules with the shell's page register.
void registriereModulSeiten();

// Puts every part with its page list into the selection list, in the order the selection shows them: the
// heating plant and the plant modules. The program does so before it registers any page.
void registriereSeitenlisten();
