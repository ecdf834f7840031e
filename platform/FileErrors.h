#pragma once

#include <QByteArrayView>
#include <QString>

class Desktop;
class QWidget;

// The one policy for the files the program keeps (settings, lists, scores)
// and the files the user picks (import, export): a failure is told once per
// file per run, naming the file and the reason, and the program goes on with
// what it has in memory. A kept file that exists but could not be read is
// never written over in that run, so what the user has stays as it was.
// Messages go through the caller's desktop; what was told and refused is
// remembered for the whole run, whoever asks.
namespace fileerrors {

// A kept file could not be read: it will not be written this run. The user
// is told once; `consequence` says what the program uses instead.
void readFailed(Desktop& desktop, QWidget* parent, const QString& path, const QString& reason,
                const QString& consequence = {});

// Whether a kept file may be written this run.
bool mayWrite(const QString& path);

// No file of the program's own is written for the rest of the run: another
// copy may be writing them. Files the user picks are still written.
void protectProgramFiles();

// Writes a kept file unless it could not be read earlier in the run. A
// failed write is told once per file. True when the bytes are on disk. The
// program's own files are made the user's alone.
bool save(Desktop& desktop, QWidget* parent, const QString& path, QByteArrayView bytes);

// A file the user picked could not be read (import): told every time, since
// the user asked for it just now.
void importFailed(Desktop& desktop, QWidget* parent, const QString& path, const QString& reason);

// Forgets everything (tests start afresh).
void reset();

} // namespace fileerrors
