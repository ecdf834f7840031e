#pragma once

#include "core/Row.h"

#include <span>

// The two built-in capital tables, as stored: one ASCII text each, a CR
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

// What made today's country table from the one carried until 2026 (193
// rows), in the earlier table's order, new countries last.
std::span<const Correction> countryCorrections();

// A table as it stood before `corrections`, row for row: today's rows with
// each corrected row back in its earlier place and the new ones left out.
Rows earlierTable(const char* text, std::span<const Correction> corrections);

} // namespace defaultlists
