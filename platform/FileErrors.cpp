/*
 * Keeps the run-wide record behind every message about a file. One function-static State holds the
 * files already reported, the kept files that failed to read, and whether the program's own files
 * are frozen. A failed or partial read adds the file to readOnly and reports once. save checks
 * mayWrite before write, while saveChosen skips the readOnly check and clears that entry after
 * success. Paths are compared in cleaned absolute form, so "a/../b.txt" and "b.txt" from the same
 * folder count as one file.
 */
#include "platform/FileErrors.h"

#include "core/FileIO.h"
#include "platform/Desktop.h"
#include "platform/Preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace fileerrors {

namespace {

struct State {
    QSet<QString> told;     // files already reported this run
    QSet<QString> readOnly; // kept files that could not be read
    bool programFilesProtected = false;
};

// Created on first use and kept for the whole process, so every caller shares one record whatever
// Desktop it passes.
State& state()
{
    static State s;
    return s;
}

// Relative paths resolve against the current directory, so the same relative name means another
// file after a directory change.
QString key(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The key is recorded before the message is shown, so only the first call for a file shows
// anything.
void tellOnce(Desktop& desktop, QWidget* parent, const QString& path, const QString& text)
{
    if (state().told.contains(key(path)))
        return;
    state().told.insert(key(path));
    desktop.message(parent, text);
}

bool programFileProtected(const QString& path)
{
    // Protection covers only paths that preferences::isProgramFile recognises; files the user
    // picks are unaffected.
    return state().programFilesProtected && preferences::isProgramFile(path);
}

// Why a save the user asked for was not even tried.
QString refusedText(const QString& path)
{
    // The protection test comes first, so a program file that is both protected and unreadable
    // gets the other-copy reason.
    const QString reason =
        programFileProtected(path)
            ? QCoreApplication::translate("fileerrors",
                                          "Another copy of Veltrano could be using it, so "
                                          "nothing is saved in this run.")
            : QCoreApplication::translate("fileerrors", "It could not be read whole, so it is "
                                                        "not saved over while Veltrano runs.");
    return QCoreApplication::translate("fileerrors", "Veltrano did not save %1:\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString notSavedOver()
{
    return QCoreApplication::translate(
        "fileerrors", "The file is left as it is and is not saved over while Veltrano runs.");
}

QString readInPartText(const QString& path, const QString& what)
{
    return QCoreApplication::translate("fileerrors", "Veltrano read only part of %1:\n%2")
        .arg(QDir::toNativeSeparators(path), what);
}

// Writes the bytes; a failure is told once per file when the program saves
// on its own, and every time when the user asked.
bool write(Desktop& desktop, QWidget* parent, const QString& path, const fileio::Writer& writer,
           Asked asked)
{
    // Program files are written with Private access and all other paths with Shared; the result
    // holds an error text only on failure.
    const std::optional<QString> error = fileio::writeFile(
        path, writer,
        preferences::isProgramFile(path) ? fileio::Access::Private : fileio::Access::Shared);
    if (!error)
        return true;
    const QString text =
        QCoreApplication::translate("fileerrors", "Veltrano could not save %1:\n%2")
            .arg(QDir::toNativeSeparators(path), *error);
    // A failure the user asked for is always shown, and it still marks the file as told. A later
    // automatic save of the same file then fails silently.
    if (asked == Asked::ByUser) {
        state().told.insert(key(path));
        desktop.message(parent, text);
    } else {
        tellOnce(desktop, parent, path, text);
    }
    return false;
}

} // namespace

void readFailed(Desktop& desktop, QWidget* parent, const QString& path, const QString& reason,
                const QString& consequence)
{
    // The file is barred from writing even when its message was already shown earlier.
    state().readOnly.insert(key(path));
    QString text = QCoreApplication::translate("fileerrors", "Veltrano could not read %1:\n%2")
                       .arg(QDir::toNativeSeparators(path), reason) +
                   u'\n' + notSavedOver();
    if (!consequence.isEmpty())
        text += u'\n' + consequence;
    tellOnce(desktop, parent, path, text);
}

void readInPart(Desktop& desktop, QWidget* parent, const QString& path, const QString& what,
                const QString& consequence)
{
    state().readOnly.insert(key(path));
    QString text = readInPartText(path, what) + u'\n' + notSavedOver();
    if (!consequence.isEmpty())
        text += u'\n' + consequence;
    tellOnce(desktop, parent, path, text);
}

bool mayWrite(const QString& path)
{
    // Protection is checked first, so a protected program file is refused even if it was never
    // read.
    if (programFileProtected(path))
        return false;
    return !state().readOnly.contains(key(path));
}

void protectProgramFiles()
{
    state().programFilesProtected = true;
}

bool save(Desktop& desktop, QWidget* parent, const QString& path, QByteArrayView bytes, Asked asked)
{
    return save(
        desktop, parent, path, [bytes](QIODevice& out) { return fileio::writeAll(out, bytes); },
        asked);
}

bool save(Desktop& desktop, QWidget* parent, const QString& path, const fileio::Writer& writer,
          Asked asked)
{
    if (!mayWrite(path)) {
        // Told when it was read (or when the run began); a save the user
        // asked for is answered now.
        if (asked == Asked::ByUser)
            desktop.message(parent, refusedText(path));
        return false;
    }
    return write(desktop, parent, path, writer, asked);
}

bool saveChosen(Desktop& desktop, QWidget* parent, const QString& path, QByteArrayView bytes)
{
    // Only protection stops a chosen save. An earlier failed read does not, because the user is
    // replacing that file.
    if (programFileProtected(path)) {
        desktop.message(parent, refusedText(path));
        return false;
    }
    if (!write(
            desktop, parent, path, [bytes](QIODevice& out) { return fileio::writeAll(out, bytes); },
            Asked::ByUser))
        return false;
    // Once the user's bytes are on disk, the file holds known content again, and automatic saves
    // of it resume.
    state().readOnly.remove(key(path));
    return true;
}

void importFailed(Desktop& desktop, QWidget* parent, const QString& path, const QString& reason)
{
    desktop.message(
        parent, QCoreApplication::translate(
                    "fileerrors", "Veltrano could not read %1:\n%2\nThe list is left as it was.")
                    .arg(QDir::toNativeSeparators(path), reason));
}

void importedInPart(Desktop& desktop, QWidget* parent, const QString& path, const QString& what)
{
    desktop.message(parent, readInPartText(path, what));
}

void reset()
{
    // Assigning a value-initialised State empties both sets and lifts protection in one step.
    state() = {};
}

} // namespace fileerrors
