#pragma once

#include "core/TestRecord.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <span>

// The regions a round of the atlas can be asked from: the continents for
// the countries (the Americas in two), the four Census regions for the
// states. Every row of the built-in tables has one; a row of a user's list
// that is no built-in place belongs to All only.
namespace regions {

enum class Region {
    All,
    Africa,
    NorthCentralAmerica,
    SouthAmerica,
    Asia,
    Europe,
    Oceania,
    Northeast,
    Midwest,
    South,
    West,
};

struct Place {
    TestRecord::Kind kind;
    const char* name; // as the built-in table writes it
    const char* code; // ISO 3166 for a country, the postal code of a state
    Region region;
    // The codes of the places of the table of its kind that it borders, by
    // land (or by a shared state line), space-separated; empty for none.
    const char* neighbours;
};

// Every row of both built-in tables (made by tools/make-regions.mjs).
const std::span<const Place> builtInPlaces();

// The regions offered for a kind, All first.
QList<Region> regionsOf(TestRecord::Kind kind);
// The region's name as shown, in English (translate it in the "regions" context).
const char* regionName(Region region);

// The built-in place of that kind called `name` (whatever its case, spaces
// and accents); none for a name no built-in row has.
const Place* find(TestRecord::Kind kind, QStringView name);
// Whether the row called `name` lies in `region`: always for All.
bool contains(Region region, TestRecord::Kind kind, QStringView name);

// The built-in places of that kind that the place called `name` borders,
// ordered by code; none for an island, or a name no built-in row has.
QList<const Place*> neighbours(TestRecord::Kind kind, QStringView name);

} // namespace regions
