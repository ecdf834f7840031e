#pragma once

#include "platform/RowsModel.h"

#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

// The top-ten score files: ten lines of name TAB score. Plain functions so the
// format and the ordering can be checked without a window.
namespace scorefile {

using Row = RowsModel::Row;

// Rows in a table.
constexpr int tableRows = 10;

// The lines a missing file is created with: " " TAB "0", ten times.
QStringList defaultLines();

// Exactly ten rows from the lines of a file: the text before the first TAB is
// the name, the text up to the next TAB the score. Missing lines give empty
// rows, lines past the tenth are ignored, a line without a TAB is all name.
std::vector<Row> parse(const QStringList& lines);

// One line per row for rows 0 to 9, name TAB score.
QStringList format(const std::vector<Row>& rows);

// The table kept at a path: a missing file is first written with the default
// lines. When the file cannot be written or read, the default rows stand in.
std::vector<Row> load(const QString& path, QWidget* parent = nullptr);

// Replaces the file with rows 0 to 9; a failure is reported once per run and
// leaves the old file as it was.
bool save(const QString& path, const std::vector<Row>& rows, QWidget* parent = nullptr);

// The value a score cell counts as: its leading number, 0 when none.
double scoreValue(const QString& score);

// Bubble sort of rows 0 to 10 by descending score. The comparison is strict,
// so rows of equal score keep their order and a newly appended row ends below
// older ones of the same score.
void sortScores(std::vector<Row>& rows);

} // namespace scorefile
