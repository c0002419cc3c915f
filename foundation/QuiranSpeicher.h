#pragma once

// How the program keeps its memory.

// Memory the program frees stays with it for its next use instead of going back to the system at
// once. A project load or save takes and frees texts and indexes of some hundred kilobytes each
// time; memory taken anew from the system costs a page fault per page touched, and on a virtual
// machine these faults cost more than the reading itself. Called once, first thing in a program.
void behalteFreigegebenenSpeicher();
