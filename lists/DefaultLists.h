#pragma once

// The two built-in capital tables, as stored: one ASCII text each, a CR
// between rows, a TAB between the cells of a row, no CR after the last row.
namespace defaultlists {

// The 50 states, alphabetical.
const char* statesText();
// The 193 countries, alphabetical but for four rows kept where players look for
// them (The Bahamas under B, for one).
const char* countriesText();

} // namespace defaultlists
