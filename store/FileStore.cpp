/*
 * Owns the two capital lists and two score tables, each created and read on first request and kept
 * for the run, plus the settings and history files. Rows models come in through attach, which must
 * precede the first request, since creation hands them to the list or table. Messages go over
 * m_parent, or over a table's window for score saves.
 */
#include "store/FileStore.h"

#include "core/HistoryFile.h"
#include "lists/CapitalList.h"
#include "platform/FileErrors.h"
#include "platform/Preferences.h"
#include "scores/ScoreTable.h"

namespace {

// The kind's enum value is the index into the two-element arrays.
std::size_t slot(GameStore::Kind kind)
{
    return std::size_t(kind);
}

QString settingsPath()
{
    return preferences::filePath(QString::fromLatin1(kSettingsFileName));
}

} // namespace

FileStore::FileStore(Desktop& desktop) : m_desktop(desktop), m_history(desktop) {}

FileStore::~FileStore() = default;

void FileStore::attach(Models lists, Models scores)
{
    m_listRows = lists;
    m_scoreRows = scores;
}

void FileStore::load()
{
    // Tables first, then lists, so unreadable-file messages appear in that order.
    for (Kind kind : {Kind::States, Kind::Countries})
        scoreTable(kind);
    for (Kind kind : {Kind::States, Kind::Countries})
        capitalList(kind);
}

CapitalList* FileStore::capitalList(Kind kind)
{
    std::unique_ptr<CapitalList>& list = m_lists[slot(kind)];
    // Created once; later calls return the same object without reading again.
    if (!list) {
        list = std::make_unique<CapitalList>(m_desktop, CapitalListKind::of(kind),
                                             m_listRows[slot(kind)]);
        // Read before any window exists: a file that cannot be read is
        // told over no window.
        list->loadPersistedList(nullptr);
    }
    return list.get();
}

ScoreTable* FileStore::scoreTable(Kind kind)
{
    std::unique_ptr<ScoreTable>& table = m_tables[slot(kind)];
    if (!table) {
        table =
            std::make_unique<ScoreTable>(m_desktop, ScoresKind::of(kind), m_scoreRows[slot(kind)]);
        // The first read has no parent window, so messages go over none.
        table->getScoresPlist(nullptr);
    }
    return table.get();
}

void FileStore::rereadScores(Kind kind, QWidget* window)
{
    // Reads the file again even when the table already exists, replacing the rows shown.
    scoreTable(kind)->getScoresPlist(window);
}

Settings FileStore::loadSettings()
{
    const QString path = settingsPath();
    const fileio::Read<Settings> read = readSettingsFile(path);
    // A missing file is written with the defaults; an unreadable one is reported and left alone.
    if (read.missing)
        fileerrors::save(m_desktop, m_parent, path, settingsBytes(Settings{}));
    else if (!read.ok())
        fileerrors::readFailed(m_desktop, m_parent, path, read.error);
    // A missing or unreadable file leaves the defaults.
    return read.ok() ? read.value : Settings{};
}

void FileStore::saveSettings(const Settings& settings)
{
    fileerrors::save(m_desktop, m_parent, settingsPath(), settingsBytes(settings));
}

void FileStore::saveList(Kind kind)
{
    capitalList(kind)->savePersistedList(m_parent);
}

void FileStore::saveScores(Kind kind)
{
    // After a name entry, which the player asked for: every failure is told.
    QWidget* window = m_scoresWindow ? m_scoresWindow(kind) : nullptr;
    scoreTable(kind)->saveScoresPlist(window, fileerrors::Asked::ByUser);
}

bool FileStore::recordTest(const TestRecord& test)
{
    return m_history.recordTest(test, m_parent);
}

std::optional<TestRecord> FileStore::newestTest()
{
    // An empty history gives no record.
    if (const std::optional<historyfile::Entry> newest = m_history.newest())
        return historyfile::recordOf(*newest);
    return std::nullopt;
}
