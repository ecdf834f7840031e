/*
 * Builds the progress summary by passing each entry, oldest first, to add(). Every entry moves the
 * level tracker for its kind and way of asking, but only capital tests count in the figures and
 * set the newest kind.
 */
#include "core/HistorySummary.h"

#include <algorithm>

namespace historyfile {

Summary::Summary(const Contents& contents)
    : m_exists(contents.exists), m_error(contents.error), m_invalidLines(contents.invalidLines)
{
    for (const Entry& entry : contents.entries)
        add(entry);
}

void Summary::add(const Entry& entry)
{
    m_exists = true;
    m_levels[index(entry.kind)][std::size_t(entry.mode)].add(entry);
    // A round of the atlas is no test: it has levels, but no figures.
    if (entry.mode != AskMode::Capital)
        return;
    m_newestKind = entry.kind;
    m_figures[index(entry.kind)].add(entry);
}

std::array<levels::Tracker, askmode::kModes> Summary::trackers(TestRecord::Kind kind)
{
    std::array<levels::Tracker, askmode::kModes> made;
    for (int mode = 0; mode < askmode::kModes; ++mode)
        made[std::size_t(mode)] = levels::Tracker(kind, AskMode(mode));
    return made;
}

Summary Summary::afterAdding(const Contents& contents, const Entry& entry)
{
    // The oldest tests writeWithEntry() leaves out; every other line stays.
    const qsizetype dropped = std::max<qsizetype>(0, contents.entries.size() + 1 - kMaxTests);
    Summary summary;
    // This is set even when the file was missing, since writing creates it.
    summary.m_exists = true;
    summary.m_error = contents.error;
    summary.m_invalidLines = contents.invalidLines;
    for (qsizetype i = dropped; i < contents.entries.size(); ++i)
        summary.add(contents.entries[i]);
    summary.add(entry);
    return summary;
}

} // namespace historyfile
