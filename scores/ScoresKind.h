#pragma once

// What tells one top-ten table and its window from their twins.
struct ScoresKind {
    const char* windowName; // objectName of the window
    const char* title;      // untranslated window title
    const char* listName;   // objectName of the list box
    const char* fileName;   // file in the preferences folder
};
