#pragma once

#include "core/HistoryFile.h"
#include "core/HistorySummary.h"
#include "core/TestRecord.h"

#include <QObject>
#include <QString>

#include <sys/stat.h>

#include <memory>
#include <optional>

class Desktop;
class QWidget;

// The history file in the program's data folder, read for the Progress
// window and the review of the last test, and extended at the end of every
// finished test. Earlier versions kept it in the preferences folder; it is
// moved from there once, and read there for as long as it cannot be moved.
class HistoryStore {
public:
    explicit HistoryStore(Desktop& desktop);

    QString filePath();
    // Where earlier versions kept it.
    static QString oldFilePath();

    // The history as it stands in the file.
    historyfile::Contents load();

    // The summary of the file, read once and kept for the store's life: a
    // finished test extends it, and the file is read again only when
    // something else changed it.
    std::shared_ptr<const historyfile::Summary> summary();
    // Reads the summary shortly after start-up, so that the first Progress of
    // a run finds it ready.
    void preload();

    // The newest test in the file, if any, read from the file's end.
    std::optional<historyfile::Entry> newest();

    // Adds a finished test, stamped with the time of the desktop's clock; an
    // abandoned test is no history and is ignored. Kept like every other
    // file: a file that exists but cannot be read is left alone for the run,
    // the file is replaced whole and atomically, and a failure is told once;
    // false then.
    bool recordTest(const TestRecord& test, QWidget* parent = nullptr);

private:
    // What tells one state of the file from another without reading it: a
    // rewrite replaces the file (a new inode) or changes its times or size.
    struct Stamp {
        QString path;
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        timespec changed{};

        bool operator==(const Stamp& other) const;
    };

    void moveFromPreferences();

    // The summary kept, and the state of the file it sums up.
    struct Kept {
        Stamp stamp;
        std::shared_ptr<const historyfile::Summary> summary;
    };
    static Stamp stampOf(const QString& path);
    static Kept readKept(const QString& path);

    Desktop& m_desktop;
    // Tried once per store: a move that failed leaves the file where it was.
    bool m_moveTried = false;
    Kept m_kept;
    // The preload's timer goes with the store.
    QObject m_timers;
};
