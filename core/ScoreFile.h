#pragma once

#include "core/FileIO.h"
#include "core/Row.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The top-ten score files: ten lines of name TAB score. Plain functions so the
// format and the ordering can be checked without a window.
namespace scorefile {

// Rows in a table.
constexpr int tableRows = 10;

// The lines a missing file is created with: " " TAB "0", ten times.
QStringList defaultLines();

// Exactly ten rows from the lines of a file: the text before the first TAB is
// the name, the text up to the next TAB the score. Missing lines give empty
// rows, lines past the tenth are ignored, a line without a TAB is all name.
Rows parse(const QStringList& lines);

// One line per row for rows 0 to 9, name TAB score.
QStringList format(const Rows& rows);
QByteArray toBytes(const Rows& rows);

// The ten rows of a score file; only its first ten lines are read, each
// cut at 64 KiB.
fileio::Read<Rows> readFile(const QString& path);

// The value a score cell counts as: its leading number, 0 when none.
double scoreValue(const QString& score);

// Bubble sort of rows 0 to 10 by descending score. The comparison is strict,
// so rows of equal score keep their order and a newly appended row ends below
// older ones of the same score.
void sortScores(Rows& rows);

} // namespace scorefile
