#pragma once

#include "core/TestRecord.h"
#include "lists/DefaultLists.h"

#include <QPoint>

#include <span>

// What sets the state list and its editor apart from the country list and
// its editor, one description of each kind. Texts are
// untranslated source texts; the window passes them through tr().
struct CapitalListKind {
    const char* windowName; // objectName of the window
    const char* title;
    const char* word;          // "State" or "Country": the headings over the names
    const char* nameFieldName; // objectName of the name field
    const char* fileName;      // the persisted list, in the preferences folder
    const char* exportName;    // the file name an export suggests
    const char* builtInTable;  // stored form: CR between rows, TAB between cells
    // The built-in table's earlier editions, newest first, and the name of
    // today's, which a "Keep Mine" is recorded against; none for a table
    // that never changed.
    std::span<const defaultlists::Edition> editions;
    const char* correctionsEdition;
    // The offer to take the corrections, a whole sentence for each kind.
    const char* correctionsOffer;
    // Top-left corners of the buttons, placed a little differently in each.
    QPoint sortTable;
    QPoint loadFile;
    QPoint saveFile;
    QPoint closeWindow;
    // The hidden built-in list's place (it lies outside the window's area).
    int builtInTop;
    int builtInHeight;

    static const CapitalListKind& of(TestRecord::Kind kind);
};
