#pragma once

#include "core/TestRecord.h"

// What tells one top-ten table, its window and its name entry from their
// twins, one description of each kind.
struct ScoresKind {
    const char* windowName; // objectName of the window
    const char* title;      // untranslated window title
    const char* listName;   // objectName of the list box
    const char* fileName;   // file in the preferences folder
    const char* entryName;  // objectName of the name entry

    static const ScoresKind& of(TestRecord::Kind kind);
};
