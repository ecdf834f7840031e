// Import, export and memory of a 100,000-row capital list in the editor,
// each beside the same work done with bare QFile loops in the same run.
#include "core/RowsModel.h"
#include "lists/CapitalList.h"
#include "lists/CapitalListKind.h"
#include "lists/CapitalListWindow.h"
#include "support/FakeDesktop.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kRows = 100000;
constexpr int kRuns = 7;

using Row = std::array<QString, 2>;

// Fastest of several runs, in milliseconds.
double bestOf(const std::function<void()>& work)
{
    // Starting very high means the first run always sets `best`. After `kRuns` runs, the fastest
    // remains.
    double best = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

QByteArray sampleFile()
{
    QByteArray bytes;
    for (int i = 0; i < kRows; ++i) {
        const QByteArray n = QByteArray::number(i);
        // Example: row 42 is "Country number 42\tCapital 42\n".
        bytes += "Country number " + n + "\tCapital " + n + '\n';
    }
    return bytes;
}

std::vector<Row> bareRead(const QString& path)
{
    std::vector<Row> rows;
    QFile file(path);
    // A file that fails to open yields no rows, and the row check in `main` then reports that.
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        if (line.endsWith('\n'))
            line.chop(1);
        const QString text = QString::fromUtf8(line);
        const qsizetype tab = text.indexOf(u'\t');
        // The cell to the left of the first tab becomes the first cell, and the rest becomes the
        // second.
        rows.push_back({text.left(tab), text.mid(tab + 1)});
    }
    return rows;
}

void bareWrite(const QString& path, const std::vector<Row>& rows)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    // The output uses the same tab-and-newline layout as the input, so the bare write does the
    // same job as Save File.
    for (const Row& row : rows) {
        file.write(row[0].toUtf8());
        file.write("\t", 1);
        file.write(row[1].toUtf8());
        file.write("\n", 1);
    }
}

std::size_t heapInUse()
{
    // This is glibc's count of bytes in allocated blocks.
    return mallinfo2().uordblks;
}

const char* verdict(bool ok)
{
    return ok ? "ok" : "OVER TARGET";
}

} // namespace

int main(int argc, char* argv[])
{
    testenv::enableTestMode();
    QApplication app(argc, argv);
    testenv::clearPreferences();
    // The file dialogs that Load File and Save File open take their answers from `desktop`. Each
    // click is preceded by setting `openFileAnswers` or `saveFileAnswers`.
    FakeDesktop desktop;
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("input.txt"));
    const QString output = dir.filePath(QStringLiteral("output.txt"));
    const QByteArray bytes = sampleFile();
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(input));
            return 1;
        }
    }

    RowsModel rows;
    CapitalList capitals(desktop, CapitalListKind::of(TestRecord::Kind::States), &rows);
    capitals.loadPersistedList(nullptr);
    const auto window = std::make_unique<CapitalListWindow>(desktop, &capitals);
    window->show();
    QCoreApplication::processEvents();
    RowsModel* list = window->wordwell();
    auto* loadFile = window->findChild<QPushButton*>(QStringLiteral("LoadFile"));
    auto* saveFile = window->findChild<QPushButton*>(QStringLiteral("SaveFile"));

    std::vector<Row> bareRows;
    // `bareRows` keeps the last run's rows. The bare write below uses them.
    const double bareReadMs = bestOf([&] { bareRows = bareRead(input); });
    const double importMs = bestOf([&] {
        // The answer is set again in every run, because each run clicks and opens the dialog anew.
        desktop.openFileAnswers = {input};
        loadFile->click();
        QCoreApplication::processEvents();
    });
    // The import has to yield all rows; otherwise its time would not be comparable with the bare
    // read.
    if (list->count() != kRows || bareRows.size() != std::size_t(kRows)) {
        std::fprintf(stderr, "read %d rows, expected %d\n", list->count(), kRows);
        return 1;
    }

    const double bareWriteMs = bestOf([&] { bareWrite(output, bareRows); });
    const double exportMs = bestOf([&] {
        desktop.saveFileAnswers = {output};
        saveFile->click();
    });
    const double persistMs = bestOf([&] { window->savePersistedList(); });

    // Heap held by the list beyond the UTF-16 text of its cells.
    bareRows.clear();
    // The bare rows are freed, the list is emptied and freed memory is trimmed, so the baseline
    // holds as little as it can.
    bareRows.shrink_to_fit();
    list->clear();
    malloc_trim(0);
    const std::size_t before = heapInUse();
    desktop.openFileAnswers = {input};
    loadFile->click();
    QCoreApplication::processEvents();
    const std::size_t after = heapInUse();
    std::size_t textBytes = 0;
    for (const RowsModel::Row& row : list->rows())
        textBytes += std::size_t(row[0].size() + row[1].size()) * sizeof(QChar);
    // This is the heap the load added, less the text, per row.
    const double perRow = (double(after) - double(before) - double(textBytes)) / kRows;

    const double importRatio = importMs / bareReadMs;
    const double exportRatio = exportMs / bareWriteMs;
    // Saving the persisted list is also measured against the bare file write.
    const double persistRatio = persistMs / bareWriteMs;
    std::printf("bench_lists: %d rows, %.2f MB file, fastest of %d runs\n", kRows,
                double(bytes.size()) / 1e6, kRuns);
    std::printf("  import (Load File)     %8.2f ms   bare read+split %8.2f ms   %.2fx  "
                "(target <= 3x) %s\n",
                importMs, bareReadMs, importRatio, verdict(importRatio <= 3));
    std::printf("  save (Save File)       %8.2f ms   bare write      %8.2f ms   %.2fx  "
                "(target <= 3x) %s\n",
                exportMs, bareWriteMs, exportRatio, verdict(exportRatio <= 3));
    std::printf("  save (persisted list)  %8.2f ms   bare write      %8.2f ms   %.2fx  "
                "(target <= 3x) %s\n",
                persistMs, bareWriteMs, persistRatio, verdict(persistRatio <= 3));
    std::printf("  memory per row beyond the text: %.0f bytes (target <= 200) %s\n", perRow,
                verdict(perRow <= 200));

    return 0;
}
