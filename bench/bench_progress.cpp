// Opening the Progress window with 10 and with 10,000 tests in the history:
// the window made, its summary of the history shown (figures, chart, levels
// of the 50 states, what is due), shown and painted. The program reads and
// summarises the history once a run and then keeps the summary, extended by
// each test it records; so an open is timed with the summary kept, and,
// apart, the one reading of the file a run makes. The chart and atlas
// modules are opened once first, as the program has them after the first
// open; then each size is opened in turn, several times, and the medians
// compared.
#include "bench/BenchClock.h"
#include "core/HistoryFile.h"
#include "lists/DefaultLists.h"
#include "platform/Desktop.h"
#include "progress/Progress.h"
#include "store/HistoryStore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

using bench::Clock;
using bench::median;

constexpr int kRuns = 9;
const QDate kToday(2026, 12, 13);

QList<CapitalPair> states()
{
    QList<CapitalPair> list;
    for (const QString& line :
         QString::fromUtf8(defaultlists::statesText()).split(u'\r', Qt::SkipEmptyParts)) {
        const QStringList cells = line.split(u'\t');
        list.append({cells.value(0), cells.value(1)});
    }
    return list;
}

// `tests` States tests of twenty questions, the newest today, a few a day
// going back; every fifth a practice test. A learner's answers: mostly
// right, more so later on.
QByteArray historyOf(int tests, const QList<CapitalPair>& list)
{
    QByteArray bytes;
    const QDateTime newest(kToday, QTime(18, 0), Qt::UTC);
    for (int test = 0; test < tests; ++test) {
        const int age = tests - 1 - test;
        historyfile::Entry entry;
        entry.time = newest.addSecs(-qint64(age) * 7 * 3600);
        entry.practice = test % 5 == 4;
        for (int q = 0; q < 20; ++q) {
            const CapitalPair& pair = list[(test * 7 + q * 3) % list.size()];
            const bool right = (test * 31 + q * 17) % 100 < 60 + 35 * test / std::max(tests, 1);
            entry.questions.append(
                {pair.name, right ? pair.capital : QStringLiteral("Nowhere"), pair.capital, right});
            entry.rightAnswers += right ? 1 : 0;
            entry.points += right ? 5 : -1;
        }
        bytes += historyfile::formatLine(entry) + '\n';
    }
    return bytes;
}

void writeHistory(HistoryStore& store, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(store.filePath()).absolutePath());
    QFile file(store.filePath());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the history");
}

// One open: made, shown, painted; then closed.
void openOnce(const ProgressLinks& links, std::vector<double>& wall, std::vector<double>& cpu)
{
    Clock clock;
    {
        Progress window({QStringLiteral(BENCH_PROGRESS_MODULE_DIR)}, links);
        window.show();
        window.repaint();
        QApplication::processEvents();
        wall.push_back(clock.wallMs());
        cpu.push_back(clock.cpuMs());
    }
    QApplication::processEvents();
}

// The one reading of the file in a run: read and summarised.
void readOnce(Desktop& desktop, std::unique_ptr<HistoryStore>& store, std::vector<double>& wall,
              std::vector<double>& cpu)
{
    store = std::make_unique<HistoryStore>(desktop); // a store that has kept nothing yet
    Clock clock;
    const auto summary = store->summary();
    wall.push_back(clock.wallMs());
    cpu.push_back(clock.cpuMs());
    if (summary->isEmpty())
        qFatal("no history read");
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("data"))));
    QApplication app(argc, argv);

    const QList<CapitalPair> list = states();
    ProgressLinks links;
    links.list = [&list](TestRecord::Kind) { return list; };
    links.today = [] { return kToday; };
    QtDesktop desktop;
    auto store = std::make_unique<HistoryStore>(desktop);
    links.history = [&store] { return store->summary(); };

    const std::vector<int> sizes = {10, 10000};
    std::vector<QByteArray> files;
    for (int size : sizes)
        files.push_back(historyOf(size, list));

    // The modules, opened once as by the first open of a run.
    writeHistory(*store, files[0]);
    {
        std::vector<double> ignored;
        openOnce(links, ignored, ignored);
    }

    std::vector<std::vector<double>> wall(sizes.size());
    std::vector<std::vector<double>> cpu(sizes.size());
    std::vector<std::vector<double>> readWall(sizes.size());
    std::vector<std::vector<double>> readCpu(sizes.size());
    for (int run = 0; run < kRuns; ++run) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            writeHistory(*store, files[i]);
            readOnce(desktop, store, readWall[i], readCpu[i]);
            openOnce(links, wall[i], cpu[i]);
        }
    }
    std::printf("Progress, open with the summary of the history kept: made, shown and painted "
                "(median of %d):\n",
                kRuns);
    for (std::size_t i = 0; i < sizes.size(); ++i)
        std::printf("  %6d tests (%7lld bytes): %7.1f ms (processor %7.1f), best %7.1f ms\n",
                    sizes[i], static_cast<long long>(files[i].size()), median(wall[i]),
                    median(cpu[i]), *std::min_element(wall[i].begin(), wall[i].end()));
    std::printf("  10,000 against 10: %.2fx wall, %.2fx processor (target at most 1.5x)\n",
                median(wall[1]) / median(wall[0]), median(cpu[1]) / median(cpu[0]));
    std::printf("The history read and summarised, once a run (median of %d):\n", kRuns);
    for (std::size_t i = 0; i < sizes.size(); ++i)
        std::printf("  %6d tests: %7.1f ms (processor %7.1f)\n", sizes[i], median(readWall[i]),
                    median(readCpu[i]));
    return 0;
}
