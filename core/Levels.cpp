/*
 * Keeps Leitner boxes per entry for one kind and one way of asking. add() walks each question of a
 * test, finds or creates the entry's state through indexOf(), and moves its box. summary() then
 * reads those states for any list by folded key, and toPractise() picks and orders the due
 * entries. summarise() builds a summary from a whole history in one call.
 */
#include "core/Levels.h"

#include "core/HistoryFigures.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace levels {

QString key(const QString& name)
{
    // Example: " New  York " and "new york" both become "new york", so they share one state.
    return name.simplified().toCaseFolded();
}

void Tracker::add(const historyfile::Entry& test)
{
    if (test.kind != m_kind || test.mode != m_mode)
        return;
    for (const TestRecord::Question& question : test.questions) {
        const qsizetype index = indexOf(question.name);
        State& state = m_states[index];
        // Box 0 marks a state that indexOf() has just created, so the pair as first written is
        // kept for asked().
        if (state.box == 0) // never asked before
            state.first = {question.name, question.capital};
        if (question.right) {
            // Example: a new entry (box 0) counts as box 1 and goes to 2; box 4 goes to 5, and box
            // 5 stays at 5.
            state.box = std::min(std::max(state.box, 1) + 1, kBoxes);
        } else {
            state.box = 1;
            ++state.timesMissed;
        }
        state.lastAsked = test.time;
    }
}

qsizetype Tracker::indexOf(const QString& name)
{
    // A name seen before exactly as written skips the folding. Both hashes point into m_states, so
    // a new spelling of a known key reuses the same state.
    if (const auto known = m_byName.constFind(name); known != m_byName.cend())
        return *known;
    const QString k = key(name);
    auto found = m_byKey.constFind(k);
    if (found == m_byKey.cend()) {
        m_states.append(State{});
        found = m_byKey.insert(k, m_states.size() - 1);
    }
    m_byName.insert(name, *found);
    return *found;
}

Summary Tracker::summary(const QList<CapitalPair>& list) const
{
    Summary summary;
    QSet<QString> listed;
    summary.entries.reserve(list.size());
    for (const CapitalPair& pair : list) {
        const QString k = key(pair.name);
        if (listed.contains(k))
            continue;
        listed.insert(k);
        Level level;
        level.name = pair.name;
        level.capital = pair.capital;
        // An entry never asked keeps box 0 and has no due date. Any other entry has a box of at
        // least 1, so state.box - 1 indexes kDueAfterDays: box 3, last asked on a Monday, is due 4
        // days later, on Friday.
        if (const auto found = m_byKey.constFind(k); found != m_byKey.cend()) {
            const State& state = m_states[*found];
            level.box = state.box;
            level.timesMissed = state.timesMissed;
            level.lastAsked = state.lastAsked;
            level.due = historyfile::localDate(state.lastAsked)
                            .addDays(kDueAfterDays[std::size_t(state.box - 1)]);
        }
        ++summary.perBox[std::size_t(level.box)];
        if (level.isKnown())
            ++summary.known;
        summary.entries.append(std::move(level));
    }
    return summary;
}

QList<CapitalPair> Tracker::asked() const
{
    QList<CapitalPair> pairs;
    pairs.reserve(m_states.size());
    for (const State& state : m_states)
        pairs.append(state.first);
    return pairs;
}

Summary summarise(const QList<historyfile::Entry>& history, TestRecord::Kind kind,
                  const QList<CapitalPair>& list, AskMode mode)
{
    Tracker tracker(kind, mode);
    for (const historyfile::Entry& test : history)
        tracker.add(test);
    return tracker.summary(list);
}

QList<Level> toPractise(const Summary& summary, QDate today, int count)
{
    QList<Level> due;
    for (const Level& level : summary.entries) {
        if (level.isDue(today))
            due.append(level);
    }
    std::stable_sort(due.begin(), due.end(), [](const Level& a, const Level& b) {
        if (a.box != b.box)
            return a.box < b.box;
        if (a.timesMissed != b.timesMissed)
            return a.timesMissed > b.timesMissed;
        if (a.due != b.due)
            return a.due < b.due;
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    if (due.size() > count)
        due.resize(std::max(count, 0));
    return due;
}

} // namespace levels
