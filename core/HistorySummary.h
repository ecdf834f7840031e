#pragma once

#include "core/HistoryFigures.h"
#include "core/HistoryFile.h"
#include "core/Levels.h"
#include "core/TestRecord.h"

#include <QString>

#include <array>

#include <optional>

namespace historyfile {

// What the progress of both kinds of test looks like, from one reading of
// the history: built once from its lines and then extended test by test, so
// that showing it never reads or walks the whole history again.
class Summary {
public:
    Summary() = default;
    // The summary of a history as read.
    explicit Summary(const Contents& contents);

    // Counts one more finished test, newest last.
    void add(const Entry& entry);
    // The summary of the file writeWithEntry(…, contents, entry) writes, from what
    // is in hand: the oldest tests it leaves out are left out here too.
    static Summary afterAdding(const Contents& contents, const Entry& entry);

    bool exists() const { return m_exists; }
    // Why the file could not be read; empty when it could.
    const QString& error() const { return m_error; }
    // Lines skipped because they could not be read.
    int invalidLines() const { return m_invalidLines; }
    bool isEmpty() const { return !m_newestKind.has_value(); }
    // The kind of the newest test; none while there is none.
    std::optional<TestRecord::Kind> newestKind() const { return m_newestKind; }

    const Figures& figures(TestRecord::Kind kind) const { return m_figures[index(kind)]; }
    const levels::Tracker& levels(TestRecord::Kind kind, AskMode mode = AskMode::Capital) const
    {
        return m_levels[index(kind)][std::size_t(mode)];
    }

private:
    static std::size_t index(TestRecord::Kind kind)
    {
        return kind == TestRecord::Kind::States ? 0 : 1;
    }

    bool m_exists = false;
    QString m_error;
    int m_invalidLines = 0;
    std::optional<TestRecord::Kind> m_newestKind;
    Figures m_figures[2];
    // Per kind, per way of asking.
    std::array<std::array<levels::Tracker, askmode::kModes>, 2> m_levels = {
        trackers(TestRecord::Kind::States), trackers(TestRecord::Kind::Countries)};

    static std::array<levels::Tracker, askmode::kModes> trackers(TestRecord::Kind kind);
};

} // namespace historyfile
