#pragma once

#include "core/SettingsFile.h"
#include "core/TestRecord.h"

#include <optional>

// Where Game's data goes on disk and comes back from. Game decides what is
// saved and when; the store reads and writes under the program's policy for
// file errors (telling the user), which needs a person and so lives above
// core/.
class GameStore {
public:
    using Kind = TestRecord::Kind;

    virtual ~GameStore() = default;

    // The settings file; defaults when it is missing or unreadable.
    virtual Settings loadSettings() = 0;
    virtual void saveSettings(const Settings& settings) = 0;
    // The live rows of a list or a table, as Game holds them, to their file.
    virtual void saveList(Kind kind) = 0;
    // The table after a name entry, a save the player asked for.
    virtual void saveScores(Kind kind) = 0;
    // A test joins the history; false when it could not be written.
    virtual bool recordTest(const TestRecord& test) = 0;
    // The newest test the history holds, from an earlier run or this one.
    virtual std::optional<TestRecord> newestTest() = 0;
};
