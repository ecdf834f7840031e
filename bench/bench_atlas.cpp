// The Atlas: its first open (the module, the map data and the first paint),
// each in a fresh process as a player meets it, and a redraw of the map while
// panning at 1600 x 1200, at the whole world and zoomed in.
#include "atlas/Atlas.h"
#include "bench/BenchClock.h"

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
    return 0;
}
