#pragma once

#include "core/GameStore.h"
#include "store/HistoryStore.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class CapitalList;
class Desktop;
class RowsModel;
class ScoreTable;

// Game's files: the settings, both capital lists, both top-ten tables and
// the history, read and written under the file-error policy. Game decides
// what is saved and when; a failure is told here, over the window set as
// the messages' parent (none while no window exists).
class FileStore final : public GameStore {
public:
    explicit FileStore(Desktop& desktop);
    ~FileStore() override;

    // The rows the lists and tables are read into and saved from, as Game
    // holds them, by kind.
    using Models = std::array<RowsModel*, 2>;
    void attach(Models lists, Models scores);
    // Both top-ten tables, then both lists: the order in which files that
    // cannot be read are told at start-up.
    void load();

    // The window messages go over.
    void setDialogParent(QWidget* parent) { m_parent = parent; }
    // The window that shows a table, whose title says when it is not saved.
    void setScoresWindows(std::function<QWidget*(Kind)> window)
    {
        m_scoresWindow = std::move(window);
    }

    // The files of the lists and tables, each read when first asked for
    // and kept for the run.
    CapitalList* capitalList(Kind kind);
    ScoreTable* scoreTable(Kind kind);
    // A table read again from its file, for a window made after the last
    // one was discarded: it shows what the file holds.
    void rereadScores(Kind kind, QWidget* window);
    // The history file, whose summary Progress shows and into which the
    // atlas's rounds go too.
    HistoryStore& history() { return m_history; }

    Settings loadSettings() override;
    void saveSettings(const Settings& settings) override;
    void saveList(Kind kind) override;
    void saveScores(Kind kind) override;
    bool recordTest(const TestRecord& test) override;
    std::optional<TestRecord> newestTest() override;

private:
    Desktop& m_desktop;
    Models m_listRows{};
    Models m_scoreRows{};
    QPointer<QWidget> m_parent;
    std::function<QWidget*(Kind)> m_scoresWindow;
    std::array<std::unique_ptr<CapitalList>, 2> m_lists;
    std::array<std::unique_ptr<ScoreTable>, 2> m_tables;
    HistoryStore m_history;
};
