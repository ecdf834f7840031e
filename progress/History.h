#pragma once

#include "core/HistoryFile.h"
#include "core/TestRecord.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QWidget;

// The history file in the preferences folder, read for the Progress window
// and extended at the end of every finished test.
namespace history {

QString filePath();

// The history as it stands in the file.
historyfile::Contents load();

// Adds a finished test, stamped with the desktop clock's time; an abandoned
// test is no history and is ignored. A file that exists but cannot be read
// is left alone. A failure is told to the user once per run; false then.
bool recordTest(const TestRecord& test, QWidget* parent = nullptr);

// The one place the history file is written: replaces it whole, atomically.
// Returns the reason on failure.
std::optional<QString> writeHistoryFile(const QString& path, const QByteArray& bytes);

// Forgets that a failure was told (tests start afresh).
void resetWarnings();

} // namespace history
