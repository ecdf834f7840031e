#pragma once

#include "core/FileIO.h"

#include <QByteArrayView>
#include <QString>

class Desktop;
class QWidget;

// The one policy for the files the program keeps (settings, lists, scores)
// and the files the user picks (import, export): a failure names the file
// and the reason, and the program goes on with what it has in memory. What
// the program saves on its own is told once per file per run; a save the
// user asked for just now is told every time it fails. A kept file that
// exists but could not be read (or not whole) is never written over in that
// run, so what the user has stays as it was. Messages go through the
// caller's desktop; what was told and refused is remembered for the whole
// run, whoever asks.
namespace fileerrors {

// Who wants a kept file written: the program on its own (at the end, after
// an edit), or the user just now (a name entry, Clear Scores).
enum class Asked { ByProgram, ByUser };

// A kept file could not be read: it will not be written this run. The user
// is told once; `consequence` says what the program uses instead.
void readFailed(Desktop& desktop, QWidget* parent, const QString& path, const QString& reason,
                const QString& consequence = {});

// A kept file was read only in part (`what` says which part was left): the
// program uses that part, but the file is not written this run, so the rest
// stays on disk. Told once, like readFailed.
void readInPart(Desktop& desktop, QWidget* parent, const QString& path, const QString& what,
                const QString& consequence = {});

// Whether a kept file may be written this run.
bool mayWrite(const QString& path);

// No file of the program's own is written for the rest of the run: another
// copy may be writing them. Files the user picks are still written.
void protectProgramFiles();

// Writes a kept file unless it could not be read earlier in the run (or the
// program's files are protected). True when the bytes are on disk. The
// program's own files are made the user's alone.
bool save(Desktop& desktop, QWidget* parent, const QString& path, QByteArrayView bytes,
          Asked asked = Asked::ByProgram);
// save() for a file written piece by piece.
bool save(Desktop& desktop, QWidget* parent, const QString& path, const fileio::Writer& writer,
          Asked asked = Asked::ByProgram);

// Writes a file the user picked (export). Every failure is told. A kept
// file that could not be read is written all the same, since the user chose
// to replace it, and may be written from then on.
bool saveChosen(Desktop& desktop, QWidget* parent, const QString& path, QByteArrayView bytes);

// A file the user picked could not be read (import): told every time, since
// the user asked for it just now.
void importFailed(Desktop& desktop, QWidget* parent, const QString& path, const QString& reason);
// A file the user picked was read only in part: told every time.
void importedInPart(Desktop& desktop, QWidget* parent, const QString& path, const QString& what);

// Forgets everything (tests start afresh).
void reset();

} // namespace fileerrors
