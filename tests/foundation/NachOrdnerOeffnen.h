#pragma once

#include <QString>

#include <functional>

// Calls haken with the path of each folder this test program opens inside another folder without
// following a link (as TOrdner opens a subfolder before it acts in it), right after the opening and
// before anything is done in it; nullptr ends it. For tests that change the disk at that very moment.
// The test program's own openat stands before the C library's and hands every call on to it. Set only
// while no other thread opens folders.
void setzeNachOrdnerOeffnen(std::function<void(const QString& pfad)> haken);
