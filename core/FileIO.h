#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QFile;
class QIODevice;

// Reading and writing the files the program keeps. Nothing here shows
// anything: results and error texts go back to the caller.
namespace fileio {

// A value read from a file, or why there is none.
template <typename T> struct Read {
    T value{};
    QString error;        // why the file could not be read; empty when it was
    bool missing = false; // nothing at the path: no error, the caller's default applies

    bool ok() const { return !missing && error.isEmpty(); }
};

// Opens path for reading when it is a regular file (or a symbolic link to
// one). A FIFO, device or folder is refused without being opened in a way
// that could block. Returns the error text, empty on success; *missing is
// set when nothing is at the path.
QString openRegular(QFile& file, const QString& path, bool* missing = nullptr);

// The first maxLines lines of a regular file, each cut at 64 KiB; the rest
// of the file is not read.
Read<QStringList> readLines(const QString& path, qsizetype maxLines);

// Who may read a file or folder the program makes. The program's own
// files are the user's alone; a file the user picks follows the user's
// umask. An existing file or folder keeps its mode.
enum class Access { Private, Shared };

// Makes a folder and any missing folders above it; those made are 0700.
// True when the folder exists.
bool makePrivateFolder(const QString& path);

// The first symbolic link on the way to path that another user planted in a
// folder everyone may write to (sticky and world-writable, like /tmp), and
// which so must not be followed for writing: the link is not the user's, nor
// the folder owner's. This is the kernel's protected_symlinks rule, kept
// whatever the system's setting, since writing through QSaveFile replaces a
// link's target without ever opening the link. Empty when there is none.
QString foreignLink(const QString& path);

// Replaces the file with exactly these bytes, creating its folder when
// needed. The old file stays whole until every byte of the new one is on
// disk. Only regular files are replaced: a path that leads (through symbolic
// links) to anything else, or through a foreign link, is refused. A new
// Private file is 0600, and so are its new folders 0700. Returns the reason
// on failure.
std::optional<QString> writeFile(const QString& path, QByteArrayView bytes,
                                 Access access = Access::Shared);

// Writes the new file's bytes into the device it is given, piece by piece;
// the reason on failure.
using Writer = std::function<std::optional<QString>(QIODevice& out)>;
// writeFile() for a file too large to be held whole: the writer streams it,
// and the old file is replaced only once the writer has succeeded.
std::optional<QString> writeFile(const QString& path, const Writer& writer,
                                 Access access = Access::Shared);
// Writes every byte to the device; the reason on failure.
std::optional<QString> writeAll(QIODevice& out, QByteArrayView bytes);

// Moves a file of the program's own to `to`, which must not exist yet,
// creating its folder when needed (0700): renamed in one step where both are
// on one file system, else copied through writeFile() and removed only once
// the copy is whole. The moved file is the user's alone (0600). On failure
// the file stays where it was; returns the reason.
std::optional<QString> moveFile(const QString& from, const QString& to);

} // namespace fileio
