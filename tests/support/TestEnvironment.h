#pragma once

#include <QString>

// Test-mode preferences folder, emptied for each case, so no test touches
// the user's own files.
namespace testenv {

// Call once, before QApplication exists or in initTestCase().
void enableTestMode();

// Empties the preferences folder and forgets reported write failures.
void clearPreferences();

// The bytes of a file in the preferences folder (empty when missing).
QByteArray preferenceBytes(const QString& fileName);

// Writes a file into the preferences folder as it stands.
void writePreference(const QString& fileName, const QByteArray& bytes);

} // namespace testenv
