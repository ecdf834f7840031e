#pragma once

#include "core/Row.h"

#include <span>

// The two built-in capital tables, as stored: one UTF-8 text each, a CR
// between rows, a TAB between the cells of a row, no CR after the last row.
namespace defaultlists {

// The 50 states, alphabetical.
const char* statesText();
// The 195 countries, alphabetical but for four rows kept where players look for
// them (The Bahamas under B, for one).
const char* countriesText();

// One row that changed between a table's earlier edition and today's: a
// capital corrected or moved, a country renamed (and so filed elsewhere), or
// a country new to the table.
struct Correction {
    int earlierRow;          // where the earlier row stood; -1 for a new country
    const char* earlierName; // null for a new country
    const char* earlierCapital;
    const char* name;
    const char* capital;
};

// An earlier edition of a table, as what makes the next newer edition from
// it: its corrections in the earlier table's order, new countries last.
struct Edition {
    const char* name;
    std::span<const Correction> corrections;
};

// The country table's earlier editions, newest first: the 195 rows of 2026
// and the 193 carried before.
std::span<const Edition> countryEditions();

// A stored table as rows.
Rows table(const char* text);

// A table as it stood in `editions[edition]` (newest first), row for row:
// today's rows with each corrected row back in its earlier place and the
// new ones left out, edition by edition.
Rows earlierTable(const char* text, std::span<const Edition> editions, std::size_t edition);

} // namespace defaultlists
