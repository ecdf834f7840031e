// The Atlas: its first open (the module, the map data and the first paint),
// each in a fresh process as a player meets it, a redraw of the map while
// panning at 1600 x 1200, at the whole world and zoomed in, and the quiz: a
// click's hit test, a new question drawn, the grid of eight flags.
#include "atlas/Atlas.h"
#include "bench/BenchClock.h"
#include "core/Regions.h"

#include <QComboBox>
#include <QPushButton>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using bench::Clock;
using bench::median;

constexpr int kOpenRuns = 7;
constexpr int kPanSteps = 40;
const QSize kMapSize(1600, 1200);

QStringList moduleDirs()
{
    return {QStringLiteral(BENCH_ATLAS_MODULE_DIR)};
}

// One first open in this process: made, shown, painted. The process has
// shown a window with text first, as the program has when the menu opens it.
void firstOpen()
{
    QWidget main;
    auto* field = new QLineEdit(QStringLiteral("Veltrano"), &main);
    field->move(10, 10);
    main.show();
    main.repaint();
    QApplication::processEvents();

    Clock clock;
    Atlas window(moduleDirs());
    window.show();
    window.repaint();
    QApplication::processEvents();
    std::printf("%.3f %.3f\n", clock.wallMs(), clock.cpuMs());
}

void panRedraws(Atlas& window, const char* where, const QString& place, int zoomSteps)
{
    AtlasMap* map = window.map();
    auto* canvas = map->findChild<QWidget*>(QStringLiteral("AtlasCanvas"));
    map->setKind(AtlasMap::Kind::Countries);
    if (!place.isEmpty()) {
        map->showPlace(place);
        map->clearChoice();
    }
    map->zoomBy(zoomSteps);
    canvas->repaint();
    std::vector<double> times;
    std::vector<double> cpu;
    for (int step = 0; step < kPanSteps; ++step) {
        // Right and back again, an eighth of the view a step, as the arrows pan.
        QKeyEvent key(QEvent::KeyPress, step % 20 < 10 ? Qt::Key_Right : Qt::Key_Left,
                      Qt::NoModifier);
        QApplication::sendEvent(canvas, &key);
        Clock clock;
        canvas->repaint();
        times.push_back(clock.wallMs());
        cpu.push_back(clock.cpuMs());
    }
    std::printf("  %-24s zoom %5.1f: median %6.2f ms (processor %6.2f), worst %6.2f ms "
                "(processor %6.2f)\n",
                where, map->zoom(), median(times), median(cpu),
                *std::max_element(times.begin(), times.end()),
                *std::max_element(cpu.begin(), cpu.end()));
}

void printTimes(const char* what, const std::vector<double>& times, const char* target)
{
    std::printf("  %-58s median %6.3f ms, worst %6.3f ms (target %s)\n", what, median(times),
                *std::max_element(times.begin(), times.end()), target);
}

void quiz(Atlas& window)
{
    AtlasMap* map = window.map();
    auto* canvas = map->findChild<QWidget*>(QStringLiteral("AtlasCanvas"));
    window.setKind(AtlasMap::Kind::Countries);
    map->zoomBy(-10);
    canvas->repaint();
    std::printf("Atlas quiz, map %dx%d:\n", canvas->width(), canvas->height());

    // A click anywhere on the whole world: rings first, then the shapes.
    std::vector<double> hits;
    QRandomGenerator random(1);
    for (int i = 0; i < 400; ++i) {
        const QPoint at(int(random.bounded(canvas->width())),
                        int(random.bounded(canvas->height())));
        Clock clock;
        map->placeAt(canvas->mapTo(map, at));
        hits.push_back(clock.wallMs());
    }
    printTimes("hit test of a click, whole world", hits, "1 ms");

    // A new question: "What is this?" zooms to the place and draws it.
    std::vector<double> draws;
    int n = 0;
    for (const regions::Place& place : regions::builtInPlaces()) {
        if (place.kind != TestRecord::Kind::Countries || n++ % 4 != 0)
            continue;
        Clock clock;
        map->highlightPlace(QString::fromUtf8(place.name));
        canvas->repaint();
        draws.push_back(clock.wallMs());
    }
    printTimes("new question drawn (zoom, highlight)", draws, "16 ms");

    // Eight flags as a question shows them, each drawn afresh the first time.
    auto* start = window.findChild<QPushButton*>(QStringLiteral("AtlasStart"));
    auto* modes = window.findChild<QComboBox*>(QStringLiteral("AtlasMode"));
    modes->setCurrentIndex(modes->findData(int(AskMode::CountryToFlag)));
    auto* next = window.findChild<QPushButton*>(QStringLiteral("AtlasNext"));
    auto* first = window.findChild<QPushButton*>(QStringLiteral("AtlasFlag1"));
    std::vector<double> grids;
    start->click();
    for (int question = 0; question < 19; ++question) {
        first->click();
        // A moment to look at the answer, while the flags to come are drawn.
        QTest::qWait(200);
        Clock clock;
        next->click();
        window.repaint();
        grids.push_back(clock.wallMs());
    }
    printTimes("new flag question (grid and map, 200 ms after the answer)", grids, "16 ms");

    // The eight flags alone, each drawn for the first time, sharp at scale 2.
    std::vector<double> flags;
    std::vector<QString> codes;
    for (const regions::Place& place : regions::builtInPlaces()) {
        if (place.kind == TestRecord::Kind::Countries)
            codes.push_back(QString::fromLatin1(place.code));
    }
    for (std::size_t i = 0; i + 8 <= codes.size(); i += 8) {
        Clock clock;
        for (std::size_t k = i; k < i + 8; ++k)
            map->flag(codes[k], first->iconSize(), 2);
        flags.push_back(clock.wallMs());
    }
    printTimes("eight flags drawn afresh", flags, "16 ms");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (app.arguments().contains(QStringLiteral("--first-open"))) {
        firstOpen();
        return 0;
    }

    std::vector<double> opens;
    std::vector<double> openCpu;
    for (int run = 0; run < kOpenRuns; ++run) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first-open")});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            std::fprintf(stderr, "first open failed: %s\n", child.readAllStandardError().data());
            return 1;
        }
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        opens.push_back(figures.value(0).toDouble());
        openCpu.push_back(figures.value(1).toDouble());
    }
    std::printf("Atlas, first open (module, map data, first paint), %d fresh processes:\n"
                "  median %.1f ms (processor %.1f), best %.1f ms, worst %.1f ms (target 150 ms)\n",
                kOpenRuns, median(opens), median(openCpu),
                *std::min_element(opens.begin(), opens.end()),
                *std::max_element(opens.begin(), opens.end()));

    Atlas window(moduleDirs());
    window.show();
    // The map itself at 1600 x 1200, the rest of the window around it.
    auto* canvas = window.map()->findChild<QWidget*>(QStringLiteral("AtlasCanvas"));
    window.resize(window.size() + kMapSize - canvas->size());
    QApplication::processEvents();
    window.resize(window.size() + kMapSize - canvas->size());
    QApplication::processEvents();
    std::printf("Atlas, redraw while panning, map %dx%d, %d steps (target 16 ms):\n",
                canvas->width(), canvas->height(), kPanSteps);
    panRedraws(window, "whole world", QString(), 0);
    panRedraws(window, "world zoomed in twice", QString(), 2);
    panRedraws(window, "Europe", QStringLiteral("Germany"), 0);
    panRedraws(window, "Europe, closest", QStringLiteral("Germany"), 6);
    panRedraws(window, "Caribbean", QStringLiteral("Saint Lucia"), 0);
    quiz(window);
    return 0;
}
