/*
 * Runs one round in an atlas mode. The constructor takes the region's places, each once by folded
 * name, shuffles them and cuts them to the round's length. next() and answer() then alternate, one
 * question drawn and one answer judged. drawChoices() mixes the asked place among others, and
 * record() turns the answers so far into a practice test.
 */
#include "core/ModeRound.h"

#include "core/PlaceNames.h"
#include "core/TextUtil.h"

#include <QSet>
#include <QtGlobal>

#include <algorithm>

namespace {

// The rows of a list in a region, each place once.
QList<CapitalPair> inRegion(const QList<CapitalPair>& list, TestRecord::Kind kind,
                            regions::Region region)
{
    QList<CapitalPair> rows;
    QSet<QString> seen;
    for (const CapitalPair& row : list) {
        const QString name = textutil::folded(row.name);
        // Empty names and repeats by folded name are left out, so the first row of a place wins.
        if (name.isEmpty() || seen.contains(name) || !regions::contains(region, kind, row.name))
            continue;
        seen.insert(name);
        rows.append(row);
    }
    return rows;
}

template <typename T> void shuffled(QList<T>& items, QRandomGenerator& random)
{
    // Fisher–Yates shuffle: from the end, each item is swapped with one drawn among those not yet
    // placed, itself included.
    for (qsizetype i = items.size(); i > 1; --i)
        items.swapItemsAt(i - 1, qsizetype(random.bounded(quint32(i))));
}

} // namespace

namespace askmode {

const char* name(AskMode mode, TestRecord::Kind kind)
{
    // This case is checked before the switch so that a States round says "state" rather than
    // "country".
    if (mode == AskMode::CapitalToCountry && kind == TestRecord::Kind::States)
        return QT_TRANSLATE_NOOP("askmode", "Capital to state");
    switch (mode) {
    case AskMode::Capital:
        return QT_TRANSLATE_NOOP("askmode", "Capital of a place");
    case AskMode::WhereIsIt:
        return QT_TRANSLATE_NOOP("askmode", "Where is it?");
    case AskMode::WhatIsThis:
        return QT_TRANSLATE_NOOP("askmode", "What is this?");
    case AskMode::CapitalToCountry:
        return QT_TRANSLATE_NOOP("askmode", "Capital to country");
    case AskMode::FlagToCountry:
        return QT_TRANSLATE_NOOP("askmode", "Flag to country");
    case AskMode::CountryToFlag:
        return QT_TRANSLATE_NOOP("askmode", "Country to flag");
    }
    return "";
}

QList<AskMode> atlasModes(TestRecord::Kind kind)
{
    QList<AskMode> modes = {AskMode::WhereIsIt, AskMode::WhatIsThis, AskMode::CapitalToCountry};
    if (kind == TestRecord::Kind::Countries)
        modes << AskMode::FlagToCountry << AskMode::CountryToFlag;
    return modes;
}

} // namespace askmode

ModeRound::ModeRound(const RoundSetup& setup, const QList<CapitalPair>& list,
                     QRandomGenerator& random)
    : ModeRound(setup, list, {}, random)
{
}

ModeRound ModeRound::practice(const RoundSetup& setup, const QList<CapitalPair>& entries,
                              const QList<CapitalPair>& list, QRandomGenerator& random)
{
    RoundSetup all = setup;
    all.length = RoundSetup::kEveryPlace;
    // A practice asks only the given entries, each once, and all of them whatever the set length;
    // choices still come from the list.
    return ModeRound(all, list, inRegion(entries, setup.kind, regions::Region::All), random);
}

ModeRound::ModeRound(const RoundSetup& setup, const QList<CapitalPair>& list,
                     QList<CapitalPair> asked, QRandomGenerator& random)
    : m_setup(setup), m_random(&random), m_places(inRegion(list, setup.kind, setup.region)),
      m_all(inRegion(list, setup.kind, regions::Region::All))
{
    // An empty asked list means an ordinary round over the region. A practice whose entries all
    // dropped out also falls back to that.
    m_order = asked.isEmpty() ? m_places : asked;
    shuffled(m_order, random);
    // A length of zero or less asks every place.
    if (m_setup.length > 0 && m_order.size() > m_setup.length)
        m_order.resize(m_setup.length);
}

bool ModeRound::next()
{
    // A question must be answered before the next is drawn, and no question is drawn past
    // length().
    if (!m_answered || m_drawn >= length())
        return false;
    ++m_drawn;
    m_answered = false;
    drawChoices();
    return true;
}

std::optional<CapitalPair> ModeRound::question() const
{
    if (m_drawn == 0)
        return std::nullopt;
    return m_order[m_drawn - 1];
}

void ModeRound::drawChoices()
{
    m_choices.clear();
    const int count = askmode::choiceCount(m_setup.mode);
    if (count == 0)
        return;
    const CapitalPair& asked = m_order[m_drawn - 1];
    const QString askedName = textutil::folded(asked.name);
    // The region's places where there are enough of them; a small region
    // (or a practice of few) takes the others from the whole list.
    const QList<CapitalPair>& from = m_places.size() >= count ? m_places : m_all;
    QList<CapitalPair> others;
    for (const CapitalPair& place : from) {
        if (textutil::folded(place.name) != askedName)
            others.append(place);
    }
    shuffled(others, *m_random);
    // Example: with count 4, three others are kept, and the asked place joins them before the last
    // shuffle puts it anywhere.
    if (others.size() > count - 1)
        others.resize(count - 1);
    m_choices = others;
    m_choices.append(asked);
    shuffled(m_choices, *m_random);
}

bool ModeRound::namesSamePlace(const QString& given, const QString& asked) const
{
    if (textutil::sameAnswer(given, asked))
        return true;
    // The map and the flags name a place as today's table does, the player may
    // name it in the language spoken, and a kept older list may still say
    // "Czech Republic": a built-in place is right under any of its names.
    const placenames::Place* place = placenames::findByName(m_setup.kind, asked, {});
    // Both names must lead to the same built-in place; if the asked name finds none, this check
    // never matches.
    return place && place == placenames::findByName(m_setup.kind, given, placenames::language());
}

std::optional<ModeRound::Verdict> ModeRound::answer(const QString& given)
{
    // A blank answer, a second answer to the same question, or an answer before any draw gives no
    // verdict and records nothing.
    if (m_answered || m_drawn == 0 || given.trimmed().isEmpty())
        return std::nullopt;
    const CapitalPair& asked = m_order[m_drawn - 1];
    Verdict verdict{namesSamePlace(given, asked.name), asked, given.simplified()};
    m_questions.append({asked.name, verdict.answer, asked.capital, verdict.right});
    m_answered = true;
    return verdict;
}

int ModeRound::rightAnswers() const
{
    return int(std::count_if(m_questions.cbegin(), m_questions.cend(),
                             [](const TestRecord::Question& q) { return q.right; }));
}

int ModeRound::points() const
{
    const int right = rightAnswers();
    // Example: 7 right out of 10 gives 5 × 7 − 3 = 32 points, so each miss costs one point.
    return 5 * right - (int(m_questions.size()) - right);
}

QList<CapitalPair> ModeRound::misses() const
{
    return record().misses();
}

TestRecord ModeRound::record() const
{
    TestRecord test;
    test.kind = m_setup.kind;
    test.mode = m_setup.mode;
    test.points = points();
    test.practice = true;
    // Each answer teaches, so a round broken off is kept as far as it went.
    test.finished = !m_questions.isEmpty();
    test.questions = m_questions;
    return test;
}
