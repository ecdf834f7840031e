#pragma once

#include "core/HistoryFile.h"
#include "core/HistorySummary.h"
#include "core/TestRecord.h"

#include <QString>

#include <memory>

class Desktop;
class QWidget;

// The history file in the program's data folder, read for the Progress
// window and the review of the last test, and extended at the end of every
// finished test. Earlier versions kept it in the preferences folder; it is
// moved from there once, and read there for as long as it cannot be moved.
namespace history {

QString filePath();
// Where earlier versions kept it.
QString oldFilePath();

// The history as it stands in the file.
historyfile::Contents load();

// The summary of the file, read once and kept for the run: a finished test
// extends it, and the file is read again only when something else changed it.
std::shared_ptr<const historyfile::Summary> summary();
// Reads the summary shortly after start-up, so that the first Progress of
// a run finds it ready.
void preload();

// The newest test in the file, if any, read from the file's end.
std::optional<historyfile::Entry> newest();

// Adds a finished test, stamped with the time of `desktop`'s clock; an abandoned
// test is no history and is ignored. Kept like every other file: a file that
// exists but cannot be read is left alone for the run, the file is replaced
// whole and atomically, and a failure is told once; false then.
bool recordTest(Desktop& desktop, const TestRecord& test, QWidget* parent = nullptr);

// Forgets what was told and refused, and the summary kept (tests start
// afresh).
void resetWarnings();

} // namespace history
