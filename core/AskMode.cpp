/*
 * Maps each ask mode to the word the history writes after the kind, maps such a word back to its
 * mode, and gives how many choices a question of each mode offers. fromKey tries the modes in
 * order, so an empty text finds Capital.
 */
#include "core/AskMode.h"

#include <QtGlobal>

namespace askmode {

QByteArrayView key(AskMode mode)
{
    switch (mode) {
    case AskMode::Capital:
        return {};
    case AskMode::WhereIsIt:
        return "where";
    case AskMode::WhatIsThis:
        return "what";
    case AskMode::CapitalToCountry:
        return "capital-to-place";
    case AskMode::FlagToCountry:
        return "flag-to-country";
    case AskMode::CountryToFlag:
        return "country-to-flag";
    }
    return {};
}

std::optional<AskMode> fromKey(QByteArrayView text)
{
    // Relies on the modes being numbered 0 to kModes - 1 in declaration order.
    for (int i = 0; i < kModes; ++i) {
        const auto mode = AskMode(i);
        if (key(mode) == text)
            return mode;
    }
    return std::nullopt;
}

int choiceCount(AskMode mode)
{
    switch (mode) {
    case AskMode::WhereIsIt:
        return 0;
    case AskMode::CountryToFlag:
        return kFlagChoices;
    // Capital, WhatIsThis, CapitalToCountry and FlagToCountry all offer kNameChoices.
    default:
        return kNameChoices;
    }
}

} // namespace askmode
