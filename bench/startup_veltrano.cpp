// The program's own start-up, exactly as main() runs it (command line, the
// one-copy lock, App), ended at the first paint of the idle main window.
// With --populate (taken off the command line first) it quits as the player
// would, so the settings, both lists and both score tables are on disk for
// the runs.
#include "FirstPaint.h"
#include "app/Program.h"
#include "quiz/Window1.h"

#include <cstring>
#include <memory>

int main(int argc, char* argv[])
{
    const bool populate = argc > 1 && std::strcmp(argv[1], "--populate") == 0;
    if (populate) {
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    std::unique_ptr<FirstPaint> firstPaint;
    return program::run(argc, argv, [&](Window1* window) {
        firstPaint = std::make_unique<FirstPaint>(
            populate ? std::function<void()>([window] { window->close(); })
                     : std::function<void()>());
        firstPaint->watch(window);
        firstPaint->watch(window->centralWidget());
    });
}
