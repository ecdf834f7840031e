#include "core/Levels.h"

#include <QHash>

#include <algorithm>

namespace levels {

QString key(const QString& name)
{
    return name.simplified().toCaseFolded();
}

Summary summarise(const QList<historyfile::Entry>& history, TestRecord::Kind kind,
                  const QList<CapitalPair>& list)
{
    Summary summary;
    QHash<QString, qsizetype> byKey; // index in summary.entries
    summary.entries.reserve(list.size());
    for (const CapitalPair& pair : list) {
        const QString k = key(pair.name);
        if (byKey.contains(k))
            continue;
        byKey.insert(k, summary.entries.size());
        Level level;
        level.name = pair.name;
        level.capital = pair.capital;
        summary.entries.append(std::move(level));
    }

    for (const historyfile::Entry& test : history) {
        if (test.kind != kind)
            continue;
        for (const TestRecord::Question& question : test.questions) {
            const auto found = byKey.constFind(key(question.name));
            if (found == byKey.cend())
                continue;
            Level& level = summary.entries[*found];
            if (question.right) {
                level.box = std::min(std::max(level.box, 1) + 1, kBoxes);
            } else {
                level.box = 1;
                ++level.timesMissed;
            }
            level.lastAsked = test.time;
        }
    }

    for (Level& level : summary.entries) {
        ++summary.perBox[std::size_t(level.box)];
        if (level.isKnown())
            ++summary.known;
        if (!level.isNew())
            level.due = level.lastAsked.toLocalTime().date().addDays(
                kDueAfterDays[std::size_t(level.box - 1)]);
    }
    return summary;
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
