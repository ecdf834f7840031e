#pragma once

#include <QString>

#include <functional>

// Test-mode preferences folder, emptied for each case, so no test touches
// the user's own files.
namespace testenv {

// Call once, before QApplication exists or in initTestCase().
void enableTestMode();

// Empties the preferences and data folders and forgets reported file failures.
void clearPreferences();

// The bytes of a file in the preferences folder (empty when missing).
QByteArray preferenceBytes(const QString& fileName);

// Writes a file into the preferences folder as it stands.
void writePreference(const QString& fileName, const QByteArray& bytes);

// The same for the program's data folder, where the history lives.
QByteArray dataBytes(const QString& fileName);
void writeData(const QString& fileName, const QByteArray& bytes);

// The bytes of any file (empty when it cannot be read).
QByteArray readBytes(const QString& path);

// Writes any file as it stands, with no atomic replace: true when all of it
// was written.
bool writeBytes(const QString& path, const QByteArray& bytes);

} // namespace testenv

namespace testenv {

// A file-size limit for this process, as a full disk would stop a write:
// writes past `bytes` fail with EFBIG (SIGXFSZ is ignored meanwhile). The
// old limit and signal handling come back when it goes out of scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    qint64 m_oldSoft = 0;
    void (*m_oldHandler)(int) = nullptr;
};

// The text the system gives for a file past the size limit.
QString fileTooLargeText();

// Runs `check` in a child process that has dropped root's privileges (to
// the user "nobody"), returning its exit code; -1 when privileges cannot be
// dropped (not root), so the caller can skip.
int runAsNobody(const std::function<int()>& check);

// Makes the user "nobody" own `path` itself (a link, not what it points to),
// as if another user had made it; false where that cannot be done (not
// root), so the caller can skip.
bool giveToNobody(const QString& path);

} // namespace testenv
