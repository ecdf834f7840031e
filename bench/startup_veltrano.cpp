// The program's own start-up (as main() does it), ended at the first paint
// of the idle main window. With --populate it quits as the player would, so
// the settings, both lists and both score tables are on disk for the runs.
#include "FirstPaint.h"
#include "app/App.h"
#include "quiz/Window1.h"

#include <QApplication>

#include <cstring>

int main(int argc, char* argv[])
{
    const bool populate = argc > 1 && std::strcmp(argv[1], "--populate") == 0;
    QApplication application(argc, argv);
    App::describeApplication();

    App app;
    Window1* window = app.start();
    FirstPaint firstPaint(populate ? std::function<void()>([window] { window->close(); })
                                   : std::function<void()>());
    firstPaint.watch(window);
    firstPaint.watch(window->centralWidget());
    window->show();
    return QApplication::exec();
}
