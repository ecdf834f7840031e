#include "app/Program.h"

#include "app/App.h"
#include "app/CommandLine.h"
#include "platform/Desktop.h"
#include "platform/Preferences.h"
#include "platform/QuitSignals.h"
#include "platform/SingleRun.h"
#include "platform/Translations.h"
#include "quiz/Window1.h"

#include <QApplication>
#include <QSessionManager>

#include <csignal>

int program::run(int argc, char* argv[], const std::function<void(Window1*)>& beforeShow)
{
    // A write past a file-size limit (ulimit -f) then fails with EFBIG, as
    // on a full disk: the old file is kept, the user told and the other files
    // saved, instead of the signal ending the program mid-save.
    std::signal(SIGXFSZ, SIG_IGN);

    // Before QApplication, which needs a display.
    if (const std::optional<int> exitCode = commandline::handle(argc, argv))
        return *exitCode;

    QApplication application(argc, argv);
    App::describeApplication();
    // Before the first window, which takes its texts and direction from them.
    translations::install(application);

    // The one desktop of the run; App hands it to every window.
    QtDesktop desktop;

    // One copy per preferences folder; a second start hands over to it. A
    // copy that cannot make sure it is the only one runs without saving.
    SingleRun singleRun(preferences::folder());
    if (int exitCode = 0; !singleRun.claim(desktop, exitCode))
        return exitCode;

    App app(desktop);
    Window1* window = app.start();
    singleRun.raiseOnRequest(window);
    // Ended from outside (a logout, a shutdown, kill): saved as Quit saves.
    // Until here a signal ends the program at once, before anything could
    // have changed.
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &app, &App::quitFromOutside);
    // A session manager saving before a logout, which it may still cancel.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &app,
                     [&app](QSessionManager&) { app.commitData(); });
    if (beforeShow)
        beforeShow(window);
    window->show();
    return QApplication::exec();
}
