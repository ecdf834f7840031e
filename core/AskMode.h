#pragma once

#include <QByteArrayView>

#include <optional>

// How a question asks. The main window's test asks the capital of a name;
// the atlas asks the other ways, each learned (and levelled) on its own:
// knowing Paris is the capital of France is not knowing where France is.
enum class AskMode {
    Capital,
    WhereIsIt,
    WhatIsThis,
    CapitalToCountry,
    FlagToCountry,
    CountryToFlag,
};

namespace askmode {

inline constexpr int kModes = 6;
// The choices a question offers: the right one among others.
inline constexpr int kNameChoices = 10;
inline constexpr int kFlagChoices = 8;

// The word the history writes after the kind ("Countries/where"); empty for
// the main test, whose lines stay as they always were.
QByteArrayView key(AskMode mode);
std::optional<AskMode> fromKey(QByteArrayView key);

// (The names of the modes and which a kind offers: ModeRound.h.)
// How many choices a question of the mode offers; 0 where the map is the answer.
int choiceCount(AskMode mode);

} // namespace askmode
