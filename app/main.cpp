#include "app/App.h"
#include "app/CommandLine.h"
#include "quiz/Window1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Before QApplication, which needs a display.
    if (const std::optional<int> exitCode = commandline::handle(argc, argv))
        return *exitCode;

    QApplication application(argc, argv);
    App::describeApplication();

    App app;
    app.start()->show();
    return QApplication::exec();
}
