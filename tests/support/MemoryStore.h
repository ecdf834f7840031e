#pragma once

#include "core/Game.h"
#include "core/GameStore.h"
#include "core/LineFile.h"
#include "core/ListFile.h"
#include "core/RowsModel.h"
#include "core/ScoreFile.h"
#include "core/SettingsFile.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <array>
#include <optional>

// Game's files kept in memory as the bytes the program would write, read
// back through the same formats: a Game loaded from what another saved
// starts where that one ended. Every save is logged, in order.
class MemoryStore : public GameStore {
public:
    struct Files {
        std::optional<QByteArray> settings;
        std::array<std::optional<QByteArray>, 2> lists;
        std::array<std::optional<QByteArray>, 2> scores;
        QList<TestRecord> history;
    };

    // The game whose rows are saved.
    void attach(const Game* game) { m_game = game; }

    // Fills a fresh game's lists and tables from the files, as App does at
    // start-up, then its settings.
    void load(Game& game)
    {
        for (Kind kind : {Kind::States, Kind::Countries}) {
            const std::size_t i = std::size_t(kind);
            game.list(kind)->setRows(files.lists[i] ? listfile::parseBytes(*files.lists[i])
                                                    : Rows{});
            game.scores(kind)->setRows(scorefile::parse(linefile::splitLines(
                files.scores[i] ? *files.scores[i]
                                : linefile::joinLines(scorefile::defaultLines()))));
        }
        game.getPlist();
    }

    Settings loadSettings() override
    {
        return files.settings ? parseSettings(linefile::splitLines(*files.settings)) : Settings{};
    }
    void saveSettings(const Settings& settings) override
    {
        files.settings = settingsBytes(settings);
        saves << QStringLiteral("settings");
    }
    void saveList(Kind kind) override
    {
        files.lists[std::size_t(kind)] = listfile::toBytes(m_game->list(kind)->rows());
        saves << (kind == Kind::States ? QStringLiteral("States list")
                                       : QStringLiteral("Countries list"));
    }
    void saveScores(Kind kind) override
    {
        files.scores[std::size_t(kind)] = scorefile::toBytes(m_game->scores(kind)->rows());
        rowsAtLastScoreSave = m_game->scores(kind)->count();
        saves << (kind == Kind::States ? QStringLiteral("States scores")
                                       : QStringLiteral("Countries scores"));
    }
    bool recordTest(const TestRecord& test) override
    {
        files.history.append(test);
        return true;
    }
    std::optional<TestRecord> newestTest() override
    {
        if (files.history.isEmpty())
            return std::nullopt;
        return files.history.back();
    }

    Files files;
    QStringList saves;
    int rowsAtLastScoreSave = 0;

private:
    const Game* m_game = nullptr;
};
