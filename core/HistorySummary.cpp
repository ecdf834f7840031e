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
    m_newestKind = entry.kind;
    m_figures[index(entry.kind)].add(entry);
    m_levels[index(entry.kind)].add(entry);
}

Summary Summary::afterAdding(const Contents& contents, const Entry& entry)
{
    // The lines withEntry() drops, and how many of them were tests.
    const qsizetype dropped = std::max<qsizetype>(0, contents.lines.size() - (kMaxTests - 1));
    qsizetype droppedTests = 0;
    for (qsizetype i = 0; i < dropped; ++i)
        droppedTests += parseLine(contents.lines[i]) ? 1 : 0;
    Summary summary;
    summary.m_exists = true;
    summary.m_error = contents.error;
    summary.m_invalidLines = contents.invalidLines - int(dropped - droppedTests);
    for (qsizetype i = droppedTests; i < contents.entries.size(); ++i)
        summary.add(contents.entries[i]);
    summary.add(entry);
    return summary;
}

} // namespace historyfile
